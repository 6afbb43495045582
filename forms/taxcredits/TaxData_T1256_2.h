#pragma once

#include "dorvanix/CTaxData_Form.h"
#include "forms/common/FieldMakers.h"

// Form T1256-2, Manitoba Employee Share Purchase Tax Credit.
// Nothing is carried forward: next year's line 1 is typed in from the notice of assessment.
class TaxData_T1256_2 : public CTaxData_Form
{
public:
    TaxData_T1256_2();

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Validate(unsigned char, std::list<CString>&) override { return 0; }
    void WriteNetfile(unsigned char, NetfileGenObjParamStru& param) override;

    int CalculateRefundablePart();    // lines 2 to 6
    int CalculateNonRefundablePart(); // lines 8 to 17, after the first part and once the manager has set line 7

    // The numbers in the names are not the line numbers. Line 11 is fixed and has no field.
    CFloatField fld_UnusedAmount{0.0, 0};            // line 1: unused credit from last year
    CFloatField fld_Line1{0.0, 0};                   // line 2: receipts for succession planning and buyouts
    CFloatField fld_Line2{0.0, 0};                   // line 3: receipts for cooperatives and employee participation
    CFloatField fld_6094 = CalculatedLine(6094);     // line 4: lines 2 and 3
    CFloatField fld_after_6094 = CalculatedLine();   // line 5: total credits
    CFloatField fld_RefCredit{0.0, 0};               // line 6: refundable credit
    CFloatField fld_line5 = CalculatedLine();        // line 7: Manitoba tax before this credit
    CFloatField fld_line6 = CalculatedLine();        // line 8: line 5 again
    CFloatField fld_line7 = CalculatedLine();        // line 9: line 6 again
    CFloatField fld_line8 = CalculatedLine();        // line 10: line 8 minus line 9
    CFloatField fld_line10 = CalculatedLine();       // line 12: line 6 again
    CFloatField fld_line11 = CalculatedLine();       // line 13: line 11 minus line 12
    CFloatField fld_NonRefCredit = CalculatedLine(); // line 14: non-refundable credit claimed
    CFloatField fld_line13 = CalculatedLine();       // line 15: line 10 again
    CFloatField fld_line14 = CalculatedLine();       // line 16: line 14 again
    CFloatField fld_line15 = CalculatedLine();       // line 17: unused credit
    CDateField fld_SignDate = DateField();
};
