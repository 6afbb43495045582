#pragma once

#include "dorvanix/CTaxData_Form.h"
#include "forms/common/FieldMakers.h"

// Form T1256-1, Manitoba Small Business Venture Capital Tax Credit.
// Nothing is carried forward: next year's line 1 is typed in from the notice of assessment.
class TaxData_T1256_1 : public CTaxData_Form
{
public:
    TaxData_T1256_1();

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Validate(unsigned char, std::list<CString>&) override { return 0; }
    void WriteNetfile(unsigned char, NetfileGenObjParamStru& param) override;

    int CalculateCredit(); // once the manager has set line 5

    CFloatField fld_unusedlastyear{0.0, 0};         // line 1: unused credit from last year
    CFloatField fld_6091{0.0, 6091};                // line 2: credit from slip T2SBVCTC (MAN.)
    CFloatField fld_totalcredit = CalculatedLine(); // lines 3 and 7: total available
    CFloatField fld_maxallowance{0.0, 0};           // line 4: maximum allowable
    CFloatField fld_LineFrom428{0.0, 0};            // line 5: Manitoba tax before this credit
    CFloatField fld_CurClaim = CalculatedLine();    // lines 6 and 8: credit claimed
    CFloatField fld_unused = CalculatedLine();      // line 9: unused credit
    CDateField fld_SignDate = DateField();
};
