#pragma once

#include "dorvanix/CTaxData_Form.h"
#include "forms/common/FieldMakers.h"

// Form T1256, Manitoba Community Enterprise Development Tax Credit.
class TaxData_T1256New : public CTaxData_Form
{
public:
    TaxData_T1256New();

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    bool ShouldBeImported(unsigned char, ENUMTYPE_PROVINCE) override;
    void ChangeToNewYearData(bool keepEntries) override;
    int Validate(unsigned char, std::list<CString>&) override { return 0; }
    void WriteNetfile(unsigned char, NetfileGenObjParamStru& param) override;

    int CalculateRefundablePart();    // lines 2 to 5
    int CalculateNonRefundablePart(); // lines 7 to 10, after the first part and once the manager has set line 6

    CFloatField fld_line1{0.0, 0};                       // line 1: unused credit from last year
    CFloatField fld_6845{0.0, 6845};                     // line 2: credit from slip T2CEDTC (MAN.)
    CFloatField fld_after_6845 = CalculatedLine();       // line 3: total available for the year
    CFloatField fld_RefTC = CalculatedLine();            // line 4: refundable credit
    CFloatField fld_afterRefTC = CalculatedLine();       // line 5: line 3 minus line 4
    CFloatField fld_line61MB428{0.0, 0};                 // line 6: Manitoba tax before this credit
    CFloatField fld_6085 = CalculatedLine(6085);         // line 7: non-refundable credit claimed
    CFloatField fld_line7 = CalculatedLine();            // line 8: line 1 again
    CFloatField fld_line9 = CalculatedLine();            // line 9: line 7 again
    CFloatField fld_unused_entcredit = CalculatedLine(); // line 10: available to carry forward
    CDateField fld_signdate = DateField();
};
