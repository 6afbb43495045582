#pragma once

#include "dorvanix/CTaxData_Form.h"
#include "forms/common/FieldMakers.h"

class NetfileWriter;

// Form MB479, Manitoba Credits.
class TaxData_MB_Credit : public CTaxData_Form
{
public:
    static constexpr const char* kFormName = "MB479";

    // The ids of the radio buttons under line 58.
    enum SocialAssistanceAnswer {
        NoAnswer = -1,
        NotReceived = 0,
        FullYear = 1,
        PartOfYear = 2,
    };

    TaxData_MB_Credit();

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Validate(unsigned char, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char, NetfileGenObjParamStru& param) override;

    int CalculateCredits();      // lines 1 to 70
    int CalculateTotalCredits(); // lines 71 to 84, once the manager has brought in lines 77, 81 and 83

    bool IsSpouseCreditClaimable() const;
    bool HasSeparateResidence() const { return !fld_6089.IsEmptyIfRemoveBlank(); }
    bool SocialAssistanceQuestionApplies() const;

    // Family income: column 1 is the taxpayer, column 2 the spouse.
    CFloatField fld_t1_236{0.0, 0};                            // line 1: net income
    CFloatField fld_spouse_t1_236{0.0, 0};                     // line 1, column 2
    CFloatField fld_t1_213{0.0, 0};                            // line 2: UCCB and RDSP repayments
    CFloatField fld_spouse_t1_213{0.0, 0};                     // line 2, column 2
    CFloatField fld_after_t1_213 = CalculatedLine();           // line 3: lines 1 and 2
    CFloatField fld_spouse_after_t1_213 = CalculatedLine();    // line 3, column 2
    CFloatField fld_UCCB{0.0, 0};                              // line 4: UCCB and RDSP income
    CFloatField fld_spouse_UCCB{0.0, 0};                       // line 4, column 2
    CFloatField fld_after_UCCB = CalculatedLine();             // line 5: line 3 minus line 4
    CFloatField fld_spouse_after_UCCB = CalculatedLine();      // line 5, column 2
    CFloatField fld_adjusted_family_income = CalculatedLine(); // line 6: family income
    CStringField fld_6089 = TextField(120, 6089);              // line 60890: spouse's separate address
    CBoolField fld_t1con_bF6089{60890, 0, FIELD_ATTR_NONE, kInDollars, 0x10001}; // ever had that address

    // Personal tax credit.
    CBoolField fld_bClaimPersonCredit{0, 0};                        // claims lines 7 to 19
    CFloatField fld_basic_credit = CalculatedLine();                // line 7: basic credit
    CFloatField fld_age_credit{0.0, 0};                             // line 8: age credit for self
    CBoolField fld_ws_bSpouseNonResident{0, 0};                     // from the federal return; on no page
    CFloatField fld_spouse_basic_credit{0.0, 0};                    // line 9: basic credit for the spouse
    CBoolField fld_ws_bCantClaimSpouseCredit{0, 0};                 // gives up lines 9 to 11
    CBoolField fld_bClaimSpouseAgeCredit{0, 0};                     // claims line 10
    CFloatField fld_spouseage_basic_credit{0.0, 0};                 // line 10: age credit for the spouse
    CBoolField fld_bClaimSpouseDisabilityCredit{0, 0};              // claims line 11
    CFloatField fld_disability_spouse_credit{0.0, 0};               // line 11: disability credit for the spouse
    CFloatField fld_60900 = CalculatedLine(60900, kInDollars);      // line 12: lines 9 to 11
    CFloatField fld_dependant_credit{0.0, 0};                       // line 13: eligible dependant
    CFloatField fld_6095 = EditableLine(60950, kInDollars);         // number of disability claims
    CFloatField fld_60950_credit = CalculatedLine();                // line 14: their credit
    CFloatField fld_6097 = EditableLine(60970, kInDollars);         // number of disabled dependants
    CFloatField fld_60970_credit = CalculatedLine();                // line 15: their credit
    CFloatField fld_6099 = EditableLine(60999, kInDollars);         // number of dependent children
    CFloatField fld_60999_credit = CalculatedLine();                // line 16: their credit
    CFloatField fld_61050 = CalculatedLine(61050, kInDollars);      // line 17: total credits
    CFloatField fld_before_personal_credit_rate = CalculatedLine(); // line 18: line 6 again
    CFloatField fld_before_personal_credit{0.0, 0};                 // line 18: the reduction
    CFloatField fld_personal_credit = CalculatedLine();             // line 19: personal tax credit

    // Education property tax credit. The four residences are for information: nothing reads them.
    CBoolField fld_bClaimEduCredit{0, 0}; // claims lines 20 to 30
    CStringField fld_addr_1 = TextField(120);
    CFloatField fld_month_1{0.0, 0};              // months resident
    CFloatField fld_rent_1{0.0, 0};               // rent or property tax paid
    CStringField fld_matename_1 = TextField(120); // who shared the residence
    CStringField fld_landlord_1 = TextField(120); // landlord or municipality
    CStringField fld_rollnumber_1 = TextField(60);
    CStringField fld_addr_2 = TextField(120);
    CFloatField fld_month_2{0.0, 0};
    CFloatField fld_rent_2{0.0, 0};
    CStringField fld_matename_2 = TextField(120);
    CStringField fld_landlord_2 = TextField(120);
    CStringField fld_rollnumber_2 = TextField(60);
    CStringField fld_addr_3 = TextField(120);
    CFloatField fld_month_3{0.0, 0};
    CFloatField fld_rent_3{0.0, 0};
    CStringField fld_matename_3 = TextField(120);
    CStringField fld_landlord_3 = TextField(120);
    CStringField fld_rollnumber_3 = TextField(60);
    CStringField fld_addr_4 = TextField(120);
    CFloatField fld_month_4{0.0, 0};
    CFloatField fld_rent_4{0.0, 0};
    CStringField fld_matename_4 = TextField(120);
    CStringField fld_landlord_4 = TextField(120);
    CStringField fld_rollnumber_4 = TextField(60);
    CFloatField fld_6110 = EditableLine(6110, kInDollars);       // rent paid, beside line 20
    CFloatField fld_61100_credit = CalculatedLine();             // line 20: the part of it that counts
    CFloatField fld_6112 = EditableLine(6112, kInDollars);       // line 21: net property tax paid
    CFloatField fld_6114 = EditableLine(6114, kInDollars);       // line 22: advance received; also line 29
    CFloatField fld_61160 = CalculatedLine(61160, kInDollars);   // line 23: occupancy cost
    CFloatField fld_edu_basic_credit = CalculatedLine();         // line 24: basic credit at 65 or older
    CFloatField fld_adjusted_family_income_1 = CalculatedLine(); // line 25: line 6 again
    CFloatField fld_27 = CalculatedLine(27);                     // line 25: the reduction
    CFloatField fld_age65_edu_credit = CalculatedLine();         // line 26: line 24 minus line 25
    CFloatField fld_age_edu_credit = CalculatedLine();           // line 27: limit of the credit
    CFloatField fld_min_25_29 = CalculatedLine();                // line 28: lesser of lines 23 and 27
    CFloatField fld_edu_credit = CalculatedLine();               // line 30: the credit

    // Seniors' school tax rebate. Lines 36 and 38 are fixed and have no field.
    CFloatField fld_b4_61170 = CalculatedLine();                // line 31: line 30 again
    CFloatField fld_6106 = EditableLine(61170, kInDollars);     // line 32: gross school taxes
    CFloatField fld_Line34 = CalculatedLine();                  // line 33: line 28 again
    CFloatField fld_Line35 = CalculatedLine();                  // line 34: line 32 minus line 33
    CFloatField fld_FamIncome = CalculatedLine();               // line 35: line 6 again
    CFloatField fld_AfterBaseAmt = CalculatedLine();            // line 37: income above the base amount
    CFloatField fld_B4SeniorSchTaxRebate = CalculatedLine();    // line 39: the reduction
    CFloatField fld_SeniorSchTaxRebate = CalculatedLine();      // line 40: the rebate
    CFloatField fld_AfterSeniorSchTaxRebate = CalculatedLine(); // line 41: lines 31 and 40

    // School tax credit for homeowners. Line 45 is fixed and has no field.
    CBoolField fld_bClaimSchCredit{0, 0};                     // claims lines 43 to 52
    CFloatField fld_Line42 = CalculatedLine();                // line 42: line 41 again
    CFloatField fld_6120 = EditableLine(61200, kInDollars);   // line 43: from the table
    CFloatField fld_6122 = EditableLine(61220, kInDollars);   // line 44: school tax assessed
    CFloatField fld_after_6122 = CalculatedLine();            // line 46: line 44 minus line 45
    CFloatField fld_Line48 = CalculatedLine();                // line 47: line 40 again
    CFloatField fld_temp40 = CalculatedLine();                // line 48: line 46 minus line 47
    CFloatField fld_31 = CalculatedLine(31);                  // line 49: line 23 again
    CFloatField fld_32 = CalculatedLine(32);                  // line 50: line 28 again
    CFloatField fld_before_6124 = CalculatedLine();           // line 51: line 49 minus line 50
    CFloatField fld_6124 = CalculatedLine(61240, kInDollars); // line 52: the credit
    CFloatField fld_after_6124 = CalculatedLine();            // line 53: lines 42 and 52

    // Rent Assist and social assistance.
    CFloatField fld_61250 = EditableLine(61250, kInDollars); // line 54: Rent Assist received
    CFloatField fld_after_61250 = CalculatedLine();          // line 55: line 53 minus line 54
    CFloatField fld_personal_credit_1 = CalculatedLine();    // line 56: line 19 again
    CFloatField fld_before_61255 = CalculatedLine();         // line 57: lines 55 and 56
    CFloatField fld_61255{0.0, 61255};                       // line 58: fraction from slip T5007
    CFloatField fld_61255_forprint{0.0, 0};                  // the factor applied to line 57
    CIntField fld_61255_option{0, NoAnswer, FIELD_ATTR_NONE, kNoFilingFlag, 0x100c6}; // a SocialAssistanceAnswer
    CFloatField fld_61255_condensed = EditableLine(61255, kInCents);                  // as code 61255 carries it
    CFloatField fld_after_61255 = CalculatedLine(); // line 59: line 57 times the factor

    // Other tax credits.
    CFloatField fld_b4_61260 = CalculatedLine();             // line 60: line 59 again
    CBoolField fld_b61260{0, 0};                             // claims line 61
    CFloatField fld_61260 = CalculatedLine(61260, kInCents); // line 61: primary caregiver
    CFloatField fld_after_6125 = CalculatedLine();           // line 62: lines 60 and 61
    CFloatField fld_61268 = EditableLine(61268, kInDollars); // fertility treatment expenses
    CFloatField fld_61268a = CalculatedLine();               // line 63: their credit
    CFloatField fld_after_61268 = CalculatedLine();          // line 64: lines 62 and 63
    CBoolField fld_ws_b61271{0, 0};                          // claims line 65
    CFloatField fld_61271{0.0, 61271};                       // line 65: senior economic recovery, self
    CBoolField fld_ws_b61272{0, 0};                          // claims line 66
    CFloatField fld_61272{0.0, 61272};                       // line 66: the same for the spouse
    CFloatField fld_after_61272 = CalculatedLine();          // line 67: lines 65 and 66
    CFloatField fld_b4_6131{0.0, 0};                         // line 68: lines 64 and 67
    CFloatField fld_6131 = EditableLine(61310, kInCents);    // line 69: paid work experience
    CFloatField fld_after_coop_credit = CalculatedLine();    // line 70: lines 68 and 69
    CFloatField fld_6134 = EditableLine(61340, kInCents);    // line 71: unused odour-control credit
    CFloatField fld_b4_6138 = CalculatedLine();              // line 72: lines 70 and 71
    CFloatField fld_6138 = EditableLine(61380, kInCents);    // line 73: green energy, purchaser
    CFloatField fld_6139 = EditableLine(61390, kInCents);    // line 74: green energy, manufacturer
    CFloatField fld_after_6139 = CalculatedLine();           // line 75: lines 73 and 74
    CFloatField fld_b4_6143 = CalculatedLine();              // line 76: lines 72 and 75
    CFloatField fld_6143 = EditableLine(61430, kInCents);    // line 77: from Form T1299
    CFloatField fld_after_6143 = CalculatedLine();           // line 78: lines 76 and 77
    CFloatField fld_PrintIncome{0.0, 0};                     // eligible printing revenue
    CFloatField fld_6148 = CalculatedLine(61480, kInCents);  // line 79: its credit
    CFloatField fld_b4_6135 = CalculatedLine();              // line 80: lines 78 and 79
    CFloatField fld_6135 = EditableLine(61484, kInCents);    // line 81: from Form T1256
    CFloatField fld_b4_6137 = CalculatedLine();              // line 82: lines 80 and 81
    CFloatField fld_6137 = EditableLine(61490, kInCents);    // line 83: from Form T1256-2
    CFloatField fld_mb_credit = CalculatedLine();            // line 84: Manitoba credits

    // Set by the manager and not saved.
    bool m_hasSpouse = false;
    bool m_widowedInTaxYear = false;
    bool m_ageNotUnder65 = false;
    bool m_ageOver54 = false;
    bool m_spouseAgeNotUnder65 = false;
    bool m_receivedSocialAssistance = false;
    bool m_spouseNoSocialAssistance = true; // until the spouse's return says otherwise
    bool m_eligibleDependantClaimed = false;
    double m_amountProrateDays = 0;
    double m_totalProrateDays = 0;

    // What the spouse's MB479 claims. Kept for the host: nothing here reads them.
    bool m_spouseClaimsPersonCredit = false;
    bool m_spouseClaimsEduCredit = false;
    bool m_spouseClaimsSchCredit = false;

private:
    void ClearClaimsOfNonResidents();
    void CalcSpouseStatus();
    void CalcFamilyIncome();
    void CalcPersonalCredit();
    void CalcSpouseCredits();
    void CalcEducationCreditAt65();
    void CalcEducationPropertyCredit();
    void CalcSeniorsRebate();
    void CalcHomeownersCredit();
    void CalcRentAssist();
    void CalcSocialAssistance();
    void CalcCaregiverAndFertilityCredits();
    void CalcSeniorRecoveryCredits();

    void FileSpouseStatus(NetfileWriter& out) const;
    void FilePersonalCredit(NetfileWriter& out) const;
    void FileEducationPropertyCredit(NetfileWriter& out) const;
    void FileSocialAssistance(NetfileWriter& out) const;
};
