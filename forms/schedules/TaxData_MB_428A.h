#pragma once

#include "dorvanix/CTaxData_Form.h"
#include "forms/common/FieldMakers.h"

// Schedule MB428-A, Manitoba Family Tax Benefit.
class TaxData_MB_428A : public CTaxData_Form
{
public:
    static constexpr const char* kFormName = "MB428-A";

    TaxData_MB_428A();

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Validate(unsigned char, std::list<CString>&) override { return 0; }
    void WriteNetfile(unsigned char, NetfileGenObjParamStru& param) override;

    int CalculateFamilyTaxBenefit();

    CFloatField fld_basic_reduction = CalculatedLine();      // line 1: basic amount
    CFloatField fld_spouse_reduction{0.0, 0};                // line 2: dependent spouse
    CFloatField fld_dep_reduction{0.0, 0};                   // line 3: eligible dependant
    CFloatField fld_age_reduction{0.0, 0};                   // line 4: age amount for self
    CFloatField fld_60700 = EditableLine(60700, kInDollars); // line 5: age amount for the spouse
    CFloatField fld_60710 = EditableLine(60710, kInDollars); // line 6: disability amount for the spouse
    CFloatField fld_60720 = EditableLine(60720, kInDollars); // line 7: number of disability claims
    CFloatField fld_60720_credit = CalculatedLine();         // line 7: their amount
    CBoolField fld_60740_overwrite{0, 0};                    // line 8: keep the number as typed
    CFloatField fld_60740 = EditableLine(60740, kInDollars); // line 8: number of disabled dependants
    CFloatField fld_60740_credit = CalculatedLine();         // line 8: their amount
    CBoolField fld_60760_overwrite{0, 0};                    // line 9: keep the number as typed
    CFloatField fld_60760 = EditableLine(60760, kInDollars); // line 9: number of dependent children
    CFloatField fld_60760_credit = CalculatedLine();         // line 9: their amount
    CFloatField fld_beforeline236 = CalculatedLine();        // line 10: lines 1 to 9
    CFloatField fld_t1_236{0.0, 0};                          // line 11: net income
    CFloatField fld_b4_familyreduction = CalculatedLine();   // line 11: the reduction
    CFloatField fld_familyreduction = CalculatedLine();      // line 12: family tax benefit

    // The chart of dependent children is for information: nothing reads it.
    CStringField fld_childname_1 = TextField(120);
    CStringField fld_relation_1 = TextField(40);
    CDateField fld_date_1 = DateField();
    CStringField fld_sin_1 = TextField(20);
    CStringField fld_childname_2 = TextField(120);
    CStringField fld_relation_2 = TextField(40);
    CDateField fld_date_2 = DateField();
    CStringField fld_sin_2 = TextField(20);
    CStringField fld_childname_3 = TextField(120);
    CStringField fld_relation_3 = TextField(40);
    CDateField fld_date_3 = DateField();
    CStringField fld_sin_3 = TextField(20);
    CStringField fld_childname_4 = TextField(120);
    CStringField fld_relation_4 = TextField(40);
    CDateField fld_date_4 = DateField();
    CStringField fld_sin_4 = TextField(20);
    CStringField fld_childname_5 = TextField(120);
    CStringField fld_relation_5 = TextField(40);
    CDateField fld_date_5 = DateField();
    CStringField fld_sin_5 = TextField(20);

    // Set by the manager and not saved.
    double m_amountProrateDays = 0;
    double m_totalProrateDays = 0;
    bool m_higherIncome = false; // than the spouse's, or there is no spouse
    bool m_selfDisabled = false;
    bool m_hasSpouse = false;
    bool m_ageNotUnder65 = false;
    bool m_spouseAgeClaim = false;        // some of the spouse's age amount is transferred
    bool m_spouseDisabilityClaim = false; // the same for the disability amount
    int m_disabledDependantCountDefault = 0;
    int m_childCountDefault = 0;
    double m_eligibleDependantAmount = 0; // line 58160 of MB428
    double m_spouseAmount = 0;            // line 58120 of MB428

private:
    void CalcAmountsForSelfAndSpouse(double shareOfYear);
    void CalcCounts();
};
