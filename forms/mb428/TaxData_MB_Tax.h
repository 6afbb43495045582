#pragma once

#include "dorvanix/CTaxData_Form.h"
#include "dorvanix/Worksheets.h"
#include "forms/common/FieldMakers.h"
#include "forms/common/TaxYear.h"

// Form MB428, Manitoba Tax.
class TaxData_MB_Tax : public CProvinceTaxData_Form
{
public:
    static constexpr const char* kFormName = "MB428";

    TaxData_MB_Tax();

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Validate(unsigned char, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char, NetfileGenObjParamStru& param) override;

    // The calculation, in the order it is called. Between the calls the manager brings in other forms' results.
    void CalculateTaxAndPersonalAmounts(); // lines 1 to 18, 27, 32, 34 and 35
    void CalculateCreditsAndTax();         // the rest, down to line 69
    double GetTaxBeforeForeignTaxCredit() const { return fld_b4_T2036; }
    void ApplyForeignTaxCredit();
    void ApplyCommunityEnterpriseCredit();
    void ApplySmallBusinessVentureCredit();
    void ApplyEmployeeSharePurchaseCredit();
    void ApplyMineralExplorationCredit();

    // Part A: Manitoba tax on taxable income.
    CFloatField fld_t1_260{0.0, 0};      // line 1: taxable income
    CFloatField fld_t1_260_1{0.0, 0};    // line 2: line 1 again
    CFloatField fld_basic_inc{0.0, 0};   // line 3: threshold of the bracket
    CFloatField fld_margin_inc{0.0, 0};  // line 4: income above the threshold
    CFloatField fld_rate{0.0, 0};        // line 5: rate of the bracket
    CFloatField fld_margin_tax{0.0, 0};  // line 6: tax above the threshold
    CFloatField fld_base_tax{0.0, 0};    // line 7: tax on the threshold
    CFloatField fld_tax_inc_tax{0.0, 0}; // line 8: tax on taxable income

    // Part B: personal amounts. A worksheet follows the line that it serves.
    CBoolField fld_bclaimspouseamount{0, 0};                         // the spouse amount is claimed; on no page
    CFloatField fld_base_amount = CalculatedLine(58040, kInDollars); // line 9: basic personal amount
    CFloatField fld_age_amount = EditableLine(58080, kInDollars);    // line 10: age amount
    CWSAgeAmtData fld_5808;
    CFloatField fld_spouse_base_amt = CalculatedLine();                // line 11: base amount for the spouse
    CFloatField fld_Spouse236FromT1{0.0, 0};                           // line 12: spouse's net income
    CFloatField fld_spouse_amount = CalculatedLine(58120, kInDollars); // line 13: spouse amount
    CFloatField fld_dep_base_amt = CalculatedLine();                   // line 14: base amount for a dependant
    CFloatField fld_Dep236FromT1 = CalculatedLine();                   // line 15: dependant's net income
    CFloatField fld_dep_amount = EditableLine(58160, kInDollars);      // line 16: eligible dependant
    CWSDepAmtData fld_5816_dep;
    CFloatField fld_infirmdep_amount = EditableLine(58200, kInDollars); // line 17: infirm dependants
    CWSInfirmDepAmtData fld_5820_dep1;
    CWSInfirmDepAmtData fld_5820_dep2;
    CWSInfirmDepAmtData fld_5820_dep3;
    CFloatField fld_after_58200 = CalculatedLine(); // line 18: subtotal

    // Part B: contributions, premiums and other amounts.
    CFloatField fld_cpp_emp = EditableLine(58240, kInCents);      // line 19: CPP or QPP on employment
    CFloatField fld_cpp_emp_rc269{0.0, 0};                        // more CPP or QPP, added into line 28; on no page
    CFloatField fld_cpp_self = EditableLine(58280, kInCents);     // line 20: CPP or QPP on self-employment
    CFloatField fld_ei = EditableLine(58300, kInCents);           // line 21: EI on employment
    CFloatField fld_5829 = EditableLine(58305, kInCents);         // line 22: EI on self-employment
    CFloatField fld_5830 = EditableLine(58315, kInCents);         // line 23: volunteer firefighters
    CFloatField fld_5845 = EditableLine(58316, kInCents);         // line 24: search and rescue volunteers
    CFloatField fld_5839 = EditableLine(58325, kInDollars);       // line 25: fitness amount
    CFloatField fld_5841 = EditableLine(58326, kInDollars);       // line 26: children's arts amount
    CFloatField fld_adoption = CalculatedLine(58330, kInDollars); // line 27: adoption expenses
    DataWSAdoptionExpense fld_ws58330;
    CFloatField fld_after_58330 = CalculatedLine(); // line 28: lines 19 to 27
    CFloatField fld_b4_58360 = CalculatedLine();    // line 29: lines 18 and 28

    // Part B, continued. The pages show no line 37.
    CFloatField fld_b4_58360_1 = CalculatedLine();                 // line 30: line 29 again
    CFloatField fld_pension_inc = EditableLine(58360, kInDollars); // line 31: pension income amount
    CFloatField fld_caregiver = EditableLine(58400, kInDollars);   // line 32: caregiver amount
    CWSCaregiverAmtData fld_5840_dep1;
    CWSCaregiverAmtData fld_5840_dep2;
    CWSCaregiverAmtData fld_5840_dep3;
    CFloatField fld_b4_58440{0.0, 0};                                      // line 33: neither calculated nor read
    CFloatField fld_disability = EditableLine(58440, kInDollars);          // line 34: disability amount for self
    CWSDisabilityAmtData fld_5844;                                         // its m_claim is the box on line 34
    CFloatField fld_disability_transfer = EditableLine(58480, kInDollars); // line 35: disability of a dependant
    CWSDisabilityTransferAmtData fld_5848_dep1;
    CWSDisabilityTransferAmtData fld_5848_dep2;
    CWSDisabilityTransferAmtData fld_5848_dep3;
    CFloatField fld_studentloan = EditableLine(58520, kInDollars); // line 36: interest on student loans
    CFloatField fld_tuition = EditableLine(58560, kInDollars);     // line 38: from Schedule MB(S11)
    CFloatField fld_5860 = EditableLine(58600, kInDollars);        // line 39: tuition from a child
    DataWS58600 fld_ws_58600;
    CFloatField fld_spouse_transfer = EditableLine(58640, kInDollars); // line 40: from Schedule MB(S2)
    CFloatField fld_6147 = EditableLine(61470, kInDollars);            // line 41: from MB428-A
    CFloatField fld_b4_med = CalculatedLine();                         // line 42: subtotal

    // Part B: medical expenses. The five fld_ws_5868 fields and the three worksheets are only saved.
    CFloatField fld_medexpense = EditableLine(58689, kInDollars); // line 43: medical expenses
    CFloatField fld_ws_5868{0.0, 0};
    CFloatField fld_ws_5868_1{0.0, 0};
    CFloatField fld_ws_5868_2{0.0, 0};
    CFloatField fld_ws_5868_3{0.0, 0};
    CFloatField fld_ws_5868_4{0.0, 0};
    CFloatField fld_after_5868{0.0, 0};                     // line 44: the part that is not allowed
    CFloatField fld_before_5872{0.0, 0};                    // line 45: line 43 minus line 44
    CFloatField fld_5872 = EditableLine(58729, kInDollars); // line 46: for other dependants
    CWSMedicalExpAdjustmentData fld_5872_dep1{kMedicalThresholdMax, kMedicalThresholdRate, 0.0};
    CWSMedicalExpAdjustmentData fld_5872_dep2{kMedicalThresholdMax, kMedicalThresholdRate, 0.0};
    CWSMedicalExpAdjustmentData fld_5872_dep3{kMedicalThresholdMax, kMedicalThresholdRate, 0.0};
    CFloatField fld_5876 = CalculatedLine(58769, kInDollars); // line 47: lines 45 and 46

    // Part B: the credits.
    CFloatField fld_5880 = CalculatedLine(58800, kInDollars); // line 48: lines 42 and 47
    CFloatField fld_nonref_rate = CalculatedLine();           // line 49: credit rate
    CFloatField fld_5884 = CalculatedLine(58840, kInDollars); // line 50: line 48 at that rate
    CFloatField fld_345FromS9{0.0, 0};                        // line 51: from line 16 of Schedule 9
    CFloatField fld_345S9_credit = CalculatedLine();          // line 51: its credit
    CFloatField fld_347FromS9{0.0, 0};                        // line 52: from line 17 of Schedule 9
    CFloatField fld_347S9_credit = CalculatedLine();          // line 52: its credit
    CFloatField fld_5896 = CalculatedLine(58969, kInDollars); // line 53: donations and gifts
    CFloatField fld_6150 = CalculatedLine(61500, kInDollars); // line 54: non-refundable tax credits

    // Part C: Manitoba tax.
    CFloatField fld_tax_beforecal = CalculatedLine();     // line 55: line 8 again
    CFloatField fld_6151 = EditableLine(61510, kInCents); // line 56: tax on split income
    CFloatField fld_after_6151 = CalculatedLine();        // line 57: lines 55 and 56
    CFloatField fld_nonref_credit_1 = CalculatedLine();   // line 58: line 54 again
    CFloatField fld_6152 = EditableLine(61520, kInCents); // line 59: dividend tax credit
    CWSDividendTaxCreditData fld_ws_6152;
    CFloatField fld_Line427FromS1{0.0, 0};                  // line 60: from line 40427 of the return
    CFloatField fld_6154 = CalculatedLine(61540, kInCents); // line 60: minimum tax carryover
    CFloatField fld_after_6154 = CalculatedLine();          // line 61: lines 58 to 60
    CFloatField fld_before_AMT = CalculatedLine();          // line 62: line 57 minus line 61
    CFloatField fld_minimum_tax = CalculatedLine();         // line 63: additional tax for minimum tax
    CFloatField fld_fromT691{0.0, 0};                       // line 63: from Form T691
    CFloatField fld_after_t691 = CalculatedLine();          // line 64: lines 62 and 63

    // Tax for several jurisdictions (Form T2203) is not modelled: the share is only kept, the rest is always 0.
    CPercentField fld_t2203_mb_percent = PercentField();
    CFloatField fld_t2203_mb_54{0.0, 0};
    CFloatField fld_t2203_line58335836{0.0, 0};
    CFloatField fld_t2203_line58335836_credit{0.0, 0};
    CFloatField fld_t2203_DivCredit{0.0, 0};
    CFloatField fld_t2203_after_DivCredit{0.0, 0};
    CPercentField fld_t2203_not_mb_percent = PercentField();
    CFloatField fld_t2203_line_tmp28{0.0, 0};
    CFloatField fld_t2203_line_tmp29{0.0, 0};

    // Part C: the reductions. From line 71 on, neither the order nor the names follow the form.
    CFloatField fld_before_6140{0.0, 0};                    // line 64 again; on no page
    CFloatField fld_6140 = EditableLine(61794, kInDollars); // line 65: political contributions
    CFloatField fld_polcredit{0.0, 0};                      // line 66: their credit
    CFloatField fld_before_6080 = CalculatedLine();         // line 67: line 64 minus line 66
    CFloatField fld_6080 = EditableLine(60800, kInCents);   // line 68: labour-sponsored funds
    CFloatField fld_b4_T2036 = CalculatedLine();            // line 69: line 67 minus line 68
    CFloatField fld_foreign_tax_credit{0.0, 0};             // line 70: from Form T2036
    CFloatField fld_b4_6083 = CalculatedLine();             // line 77: line 75 minus line 76
    CFloatField fld_60830 = EditableLine(60830, kInCents);  // line 72: from Form T1256
    CFloatField fld_b4_6085 = CalculatedLine();             // line 71: line 69 minus line 70
    CFloatField fld_60850 = EditableLine(60850, kInCents);  // line 74: from Form T1256-1
    CFloatField fld_b4_60860{0.0, 0};                       // line 75: line 73 minus line 74
    CFloatField fld_60860 = EditableLine(60860, kInCents);  // line 76: from Form T1256-2
    CFloatField fld_b4_6092 = CalculatedLine();             // line 73: line 71 minus line 72
    CFloatField fld_60920 = EditableLine(60920, kInCents);  // line 78: from Form T1241
    CFloatField fld_mb_tax = CalculatedLine();              // line 79: Manitoba tax

    // Set by the manager and not saved. A part-year resident prorates by one of the first three over the total.
    double m_basicProrateDays = 0;  // for the basic personal amount and line 39
    double m_amountProrateDays = 0; // for the other amounts claimed
    double m_baseProrateDays = 0;   // for base amounts and income thresholds
    double m_totalProrateDays = 0;
    bool m_hasMaritalChange = false;
    bool m_hasSpouse = false;
    bool m_ageNotUnder65 = false;
    bool m_ageUnder18 = false;
    double m_netIncomeForAgeAmount = 0;
    double m_netIncome = 0;

private:
    double ProratedBase(double amount) const;
    double ProratedClaim(double amount) const;

    void CalcTaxOnTaxableIncome();
    void CalcAgeAmount();
    void CalcSpouseAmount();
    void CalcEligibleDependantAmount();
    void CalcInfirmDependantAmount();
    void CalcCaregiverAmount();
    void CalcDisabilityAmount();
    void CalcDisabilityTransferAmount();
    void CalcAdoptionAmount();
    void CalcMedicalExpenses();
    void CalcTotalAmounts();
    void CalcNonRefundableCredits();
    void CalcDividendTaxCredit();
    void CalcTaxAfterCredits();
    void CalcTaxBeforeForeignTaxCredit();

    // The dependant numbers on a line's three worksheets. Each check answers how many messages it appended.
    using DependantSlots = std::array<int, 3>;
    static int CheckDuplicateDependants(std::list<CString>& messages, const DependantSlots& numbers, const char* text);
    int CheckInfirmDependants(std::list<CString>& messages, const DependantSlots& numbers) const;
    int CheckCaregiverDependants(std::list<CString>& messages, const DependantSlots& numbers) const;
    static int CheckSharedDependants(std::list<CString>& messages, const DependantSlots& infirm,
                                     const DependantSlots& caregiver);
};
