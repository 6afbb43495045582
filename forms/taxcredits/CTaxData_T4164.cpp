/*
 * Only the constructor lives here: it passes the form code to the base class and registers the
 * saved fields.
 */
#include "forms/taxcredits/CTaxData_T4164.h"

#include "forms/common/Registration.h"

CTaxData_T4164::CTaxData_T4164() : CTaxData_Form(FORM_T4164)
{
    // The list covers the header's fields but names fld_credit_avail_notused before
    // fld_curyear_credit, the reverse of their declaration order.
    REGISTER_MEMBERS(fld_unused, fld_6132, fld_6132_rate, fld_credit_avail_notused, fld_curyear_credit,
                     fld_credit_avail_1_notused, fld_Line74_MBTax_notused, fld_6133_notused, fld_after_6133_notused,
                     fld_odour_credit, fld_credit_avail_2_notused, fld_odour_credit_1_notused,
                     fld_credit_carryback_notused, fld_6127_notused, fld_6141_notused, fld_6128_notused,
                     fld_6142_notused, fld_6129_notused, fld_6144_notused, fld_applied_total_notused,
                     fld_credit_forward_notused);
}
