#pragma once

#include "dorvanix/CTaxData_Form.h"
#include "forms/common/FieldMakers.h"

// Form T4164, Odour-Control Tax Credit. It is kept so that saved data loads: it has no page, is not calculated and
// is not filed. What is left of the credit is typed on line 71 of MB479.
class CTaxData_T4164 : public CTaxData_Form
{
public:
    CTaxData_T4164();

    void WriteNetfile(unsigned char, NetfileGenObjParamStru&) override {}

    CFloatField fld_unused{0.0, 0, false, 0x10143, FIELD_ATTR_NONE};         // unused credit from earlier years
    CFloatField fld_6132{0.0, 0};                                            // line 6132
    CFloatField fld_6132_rate{0.0, 0};                                       // its rate
    CFloatField fld_curyear_credit{0.0, 0, false, 0x10143, FIELD_ATTR_NONE}; // credit for the year
    CFloatField fld_credit_avail_notused{0.0, 0};
    CFloatField fld_credit_avail_1_notused{0.0, 0};
    CFloatField fld_Line74_MBTax_notused{0.0, 0};
    CFloatField fld_6133_notused{0.0, 0};
    CFloatField fld_after_6133_notused{0.0, 0};
    CFloatField fld_odour_credit{0.0, 0}; // total credit
    CFloatField fld_credit_avail_2_notused{0.0, 0};
    CFloatField fld_odour_credit_1_notused{0.0, 0};
    CFloatField fld_credit_carryback_notused{0.0, 0};
    CFloatField fld_6127_notused{0.0, 0};
    CFloatField fld_6141_notused{0.0, 0, false, 0x10143, FIELD_ATTR_NONE};
    CFloatField fld_6128_notused{0.0, 0};
    CFloatField fld_6142_notused{0.0, 0, false, 0x10161, FIELD_ATTR_NONE};
    CFloatField fld_6129_notused{0.0, 0, false, 0x10143, FIELD_ATTR_NONE};
    CFloatField fld_6144_notused{0.0, 0, false, 0x10180, FIELD_ATTR_NONE};
    CFloatField fld_applied_total_notused{0.0, 0};
    CFloatField fld_credit_forward_notused{0.0, 0};
};
