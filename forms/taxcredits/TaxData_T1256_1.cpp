#include "forms/taxcredits/TaxData_T1256_1.h"

#include "forms/common/Amounts.h"
#include "forms/common/NetfileWriter.h"
#include "forms/common/Registration.h"
#include "forms/common/TaxYear.h"
#include "forms/taxcredits/TaxForm_T1256_1_tab1.h"

namespace {

constexpr double kSlipCreditMax = 202500;

} // namespace

TaxData_T1256_1::TaxData_T1256_1() : CTaxData_Form(FORM_T1256_1)
{
    REGISTER_MEMBERS(fld_unusedlastyear, fld_6091, fld_totalcredit, fld_maxallowance, fld_LineFrom428, fld_CurClaim,
                     fld_unused, fld_SignDate);
}

int TaxData_T1256_1::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    return AppendPages<TaxForm_T1256_1_tab1>(pages, this, parent);
}

int TaxData_T1256_1::CalculateCredit()
{
    fld_6091 = Lesser(fld_6091, kSlipCreditMax);
    fld_totalcredit = fld_unusedlastyear + fld_6091;
    // This cap limits the claim but not the total, so the excess stays in fld_unused.
    fld_maxallowance = Lesser(fld_totalcredit, kVentureCapitalClaimMax);
    fld_CurClaim = Lesser(fld_maxallowance, fld_LineFrom428);
    // The claim is at most the total, so this cannot go below zero.
    fld_unused = fld_totalcredit - fld_CurClaim;
    return 0;
}

void TaxData_T1256_1::WriteNetfile(unsigned char, NetfileGenObjParamStru& param)
{
    NetfileWriter(param).Cents(60855, fld_6091);
}
