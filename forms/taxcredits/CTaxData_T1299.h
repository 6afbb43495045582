#pragma once

#include "dorvanix/CTaxData_Form.h"
#include "forms/common/FieldMakers.h"

// Form T1299, Manitoba Book Publishing Tax Credit. The credit is filed on MB479; nothing is carried forward.
class CTaxData_T1299 : public CTaxData_Form
{
public:
    CTaxData_T1299();

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    bool ShouldBeImported(unsigned char, ENUMTYPE_PROVINCE) override { return false; }
    void ChangeToNewYearData(bool keepEntries) override { CTaxData_Form::ChangeToNewYearData(keepEntries); }
    int Calculate() override;
    int Validate(unsigned char, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char, NetfileGenObjParamStru&) override {}

    // All but the business name come from the federal return.
    CStringField fld_name = TextField(80);
    CStringField fld_SIN = TextField(20);
    CStringField fld_businame = TextField(80);
    CStringField fld_addr = TextField(160);

    // Lines 12 and 15 are fixed rates and have no field.
    CFloatField fld_salary{0.0, 0};                 // line 1: salaries and wages
    CFloatField fld_feepaid{0.0, 0};                // line 2: contracted labour
    CFloatField fld_feerate{0.0, 0};                // line 3: its rate
    CFloatField fld_allowable_amount{0.0, 0};       // line 4: allowable amount
    CFloatField fld_allowable_amount_1{0.0, 0};     // line 4, right column
    CFloatField fld_total_cost{0.0, 0};             // line 5: total labour costs
    CFloatField fld_pages1{0.0, 0};                 // line 6: pages that count
    CFloatField fld_pages2{0.0, 0};                 // line 7: all pages published
    CFloatField fld_line8 = CalculatedLine();       // line 8: line 6 divided by line 7
    CFloatField fld_line8_1{0.0, 0};                // line 8, right column
    CFloatField fld_line9{0.0, 0};                  // line 9: line 5 times line 8
    CFloatField fld_money_inadv{0.0, 0};            // line 10: advances to authors
    CFloatField fld_b4_rate = CalculatedLine();     // line 11: lines 9 and 10
    CFloatField fld_after_rate = CalculatedLine();  // line 13: credit for labour and advances
    CFloatField fld_print_cost2{0.0, 0};            // line 14: eligible printing cost
    CFloatField fld_print_bonus = CalculatedLine(); // line 16: printing bonus
    CFloatField fld_print_bonus_1{0.0, 0};          // line 16, right column
    CFloatField fld_credit = CalculatedLine();      // line 17: book publishing tax credit

private:
    void CalcLabourCosts();
    void CalcCredit();
};
