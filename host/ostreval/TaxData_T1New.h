#pragma once

#include "dorvanix/CTaxData_Form.h"
#include "dorvanix/ReturnYear.h"
#include "dorvanix/Worksheets.h"

// The federal return. The stand-in does not prepare it: every amount but the three totals at the end is an input.
class TaxData_T1New : public CTaxData_Form
{
public:
    TaxData_T1New() : CTaxData_Form(FORM_T1) {}

    int GetAge() const { return AgeAtYearEnd(m_birthDate); }
    bool IsAgeNotUnder65() const { return GetAge() >= kSeniorAge; }
    bool IsAgeUnder18() const { return GetAge() < kAgeOfMajority; }
    bool IsSpouseAgeNotUnder65() const { return SpouseAge() >= kSeniorAge; }
    bool IsSpouseAgeNotUnder18() const { return SpouseAge() >= kAgeOfMajority; }

    bool HasSpouse() const { return m_hasSpouse; }
    bool HasMaritalChange() const { return m_maritalChange; }
    bool IsWidowedInTaxYear() const { return m_widowedInTaxYear; }
    bool CanClaimSpouse() const { return m_hasSpouse || m_widowedInTaxYear; }
    bool canClaimSch2() const { return CanClaimSpouse(); }
    bool shouldProrateAsImmigrant() const { return m_immigrant; }
    bool IsSpouseImmigrant() const { return m_spouseImmigrant; }
    bool HasSelfEmploymentIncome() const;

    double getNetIncForAgeAmt(int /*province*/) const { return m_netIncome; }
    double getSpouseNetIncForSpouseCredit(bool /*forSpouseAmount*/) const { return m_spouseNetIncome; }
    double GetMedExpForLine331(double rate, double limit, double capPerDependant) const;
    static double CalculateAgeAmount(bool ageNotUnder65, double netIncome, int baseDays, int amountDays, double maximum,
                                     double threshold, double rate);

    void ConstructFullName(CString& name) const;
    void GetFullAddressWithoutPostcode(int, CString& address) const { address = m_address; }

    QString m_firstName;
    QString m_lastName;
    QString m_sin;
    QString m_address;
    QDate m_birthDate;
    bool m_maritalChange = false;
    bool m_widowedInTaxYear = false;
    bool m_immigrant = false;

    // Day counts of part-year proration: each of the first three is taken over the total.
    double m_basicProrateDays = kDaysInReturnYear;
    double m_amountProrateDays = kDaysInReturnYear;
    double m_baseProrateDays = kDaysInReturnYear;
    double m_totalProrateDays = kDaysInReturnYear;

    double m_netIncome = 0;               // line 23600
    double m_taxableIncome = 0;           // line 26000
    double m_netIncomeAddition = 0;       // added to net income for the Manitoba family income
    double m_mb479NetIncomeDeduction = 0; // subtracted from net income on MB479
    double m_uccb = 0;                    // line 11700
    double m_uccbRepayment = 0;           // line 21300
    double m_rdspIncome = 0;              // line 12500
    double m_rdspRepayment = 0;
    double m_dividendAmount = 0; // taxable dividends other than eligible ones
    double m_partnershipIncome = 0;
    double m_businessIncome = 0;
    double m_professionalIncome = 0;
    double m_socialAssistance = 0;
    double m_rentAssist = 0;
    bool m_hasMbT5007 = false;

    double m_cppEmployment = 0; // line 30800
    double m_cppEmploymentRc269 = 0;
    double m_cppSelfEmployment = 0; // line 31000
    double m_eiPremiums = 0;        // line 31200
    double m_eiSelfEmployment = 0;  // line 31217
    double m_volunteerFirefighter = 0;
    double m_searchRescueVolunteer = 0;
    double m_adoptionExpenses = 0;
    DataWSAdoptionExpense m_adoptionWorksheet;
    double m_pensionAmount = 0;
    int m_disabilityClaim = 0;
    double m_disabilityAmount = 0;
    double m_studentLoanInterest = 0; // line 31900
    double m_medicalExpenses = 0;     // line 33099
    double m_line40427 = 0;

    int m_disabilityTransferDependantNo1 = 0;
    int m_disabilityTransferDependantNo2 = 0;
    int m_disabilityTransferDependantNo3 = 0;
    int m_childCount = 0;
    int m_disabledDependant18Count = 0;

    bool m_hasSpouse = false;
    QDate m_spouseBirthDate;
    bool m_spouseImmigrant = false;
    int m_spouseNonResident = 0;
    double m_spouseNetIncome = 0;
    double m_spouseTaxableIncome = 0;
    double m_spouseNetIncomeDeduction = 0;
    double m_spouseUccb = 0;
    double m_spouseUccbRepayment = 0;
    double m_spouseRdspIncome = 0;
    double m_spouseRdspRepayment = 0;

    // Written by the provincial manager, which adds to the first two.
    double m_provincialTax = 0;
    double m_provincialCredits = 0;
    double m_mbFamilyIncome = 0;

private:
    // A spouse without a birth date is neither a minor nor a senior.
    int SpouseAge() const { return m_spouseBirthDate.isValid() ? AgeAtYearEnd(m_spouseBirthDate) : kAgeOfMajority; }
};
