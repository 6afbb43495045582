#pragma once

#include "dorvanix/CTaxData_Form.h"
#include "forms/common/FieldMakers.h"

// Form T1241, Manitoba Mineral Exploration Tax Credit.
class TaxData_T1241New : public CTaxData_Form
{
public:
    TaxData_T1241New();

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    bool ShouldBeImported(unsigned char, ENUMTYPE_PROVINCE) override;
    void ChangeToNewYearData(bool keepEntries) override;
    int Validate(unsigned char, std::list<CString>&) override { return 0; }
    void WriteNetfile(unsigned char, NetfileGenObjParamStru& param) override;

    int CalculateCredit(); // once the manager has set line 6

    CFloatField fld_carryforward{0.0, 0};               // line 1: unused credit from last year
    CFloatField fld_box144{0.0, 0};                     // line 2: eligible amounts from slips T101 and T5013
    CFloatField fld_creditrate = CalculatedLine();      // line 3: credit rate
    CFloatField fld_68850 = CalculatedLine(68850);      // line 4: credit for the year
    CFloatField fld_creditavailable = CalculatedLine(); // lines 5 and 9: total available
    CFloatField fld_line69from428 = CalculatedLine();   // line 6: Manitoba tax before this credit
    CFloatField fld_maxclaim = CalculatedLine();        // line 7: the most that can be claimed
    CBoolField fld_ovewrite_claim{0, 0};                // line 8: keep a smaller claim as typed
    CFloatField fld_currentclaim{0.0, 0};               // lines 8 and 10: credit claimed
    CFloatField fld_unused = CalculatedLine();          // line 11: available to carry forward
    CDateField fld_SignDate = DateField();
};
