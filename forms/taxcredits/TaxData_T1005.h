#pragma once

#include "dorvanix/CTaxData_Form.h"
#include "forms/common/FieldMakers.h"

// Form T1005, Manitoba Tuition Fee Income Tax Rebate. It stands apart: the host calls its Calculate, nothing fills
// line 13, and the claim goes to no other form, is not filed and is not carried forward.
class TaxData_T1005 : public CTaxData_Form
{
public:
    TaxData_T1005();

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    bool ShouldBeImported(unsigned char, ENUMTYPE_PROVINCE) override { return false; }
    void ChangeToNewYearData(bool keepEntries) override { CTaxData_Form::ChangeToNewYearData(keepEntries); }
    int Calculate() override;
    int Validate(unsigned char, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char, NetfileGenObjParamStru&) override {}

    // The "notused" fields are only saved.
    CStringField fld_6084 = TextField(9, 6084);                             // line 6084: year of graduation
    CStringField fld_6084_print = TextField(4, 0, 0x10186);                 // its last two digits; on no page
    CBoolField fld_6088{6088, 0};                                           // line 6088: graduated outside Manitoba
    CFloatField fld_rebate = EditableLine(0, kNoFilingFlag, 0x10168);       // line 1: cumulative tuition fees
    CFloatField fld_6087{0.0, 6087};                                        // line 2: fees not claimed before
    CFloatField fld_6087_after = CalculatedLine(0, kNoFilingFlag, 0x101ca); // lines 3 and 6: total fees
    CFloatField fld_rate1{0.0, 0};                                          // line 4: annual rate
    CFloatField fld_after_rate1 = CalculatedLine();                         // line 5: annual limit
    CFloatField fld_rate2 = CalculatedLine();                               // line 7: lifetime rate
    CFloatField fld_after_rate2 = CalculatedLine();                         // line 8: lifetime limit
    CFloatField fld_unused_rebate_notused = EditableLine(0, kNoFilingFlag, 0x10168);
    CFloatField fld_lifemax_notused = EditableLine(0, kNoFilingFlag, 0x10168);
    CFloatField fld_after_lifemax_notused = EditableLine(0, kNoFilingFlag, 0x10168);
    CFloatField fld_line9 = EditableLine(0, kNoFilingFlag, 0x101ca);    // line 9: rebates received
    CFloatField fld_line10 = EditableLine(0, kNoFilingFlag, 0x101ca);   // line 10: advance rebates received
    CFloatField fld_line11 = CalculatedLine(0, kNoFilingFlag, 0x10168); // line 11: lines 9 and 10
    CFloatField fld_b4_totalrebate_avail_notused = EditableLine(0, kNoFilingFlag, 0x10168);
    CFloatField fld_totalrebate_avail = CalculatedLine(0, kNoFilingFlag, 0x10168); // line 12: rebate available
    CFloatField fld_line75_fromMBTax = CalculatedLine();                           // line 13: Manitoba tax
    CFloatField fld_claim = CalculatedLine();                                      // line 14: rebate claimed
    CDateField fld_SigDate = DateField();
};
