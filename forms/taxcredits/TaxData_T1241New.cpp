#include "forms/taxcredits/TaxData_T1241New.h"

#include "forms/common/Amounts.h"
#include "forms/common/CarryForward.h"
#include "forms/common/NetfileWriter.h"
#include "forms/common/Registration.h"
#include "forms/taxcredits/TaxForm_T1241New_tab1.h"

namespace {

constexpr double kCreditRate = 0.3;

} // namespace

TaxData_T1241New::TaxData_T1241New() : CTaxData_Form(FORM_T1241)
{
    REGISTER_MEMBERS(fld_carryforward, fld_box144, fld_creditrate, fld_68850, fld_creditavailable, fld_line69from428,
                     fld_maxclaim, fld_ovewrite_claim, fld_currentclaim, fld_unused, fld_SignDate);
}

int TaxData_T1241New::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    return AppendPages<TaxForm_T1241New_tab1>(pages, this, parent);
}

int TaxData_T1241New::CalculateCredit()
{
    fld_creditrate = kCreditRate;
    fld_68850 = fld_box144 * kCreditRate;
    fld_creditavailable = fld_carryforward + fld_68850;
    fld_maxclaim = Lesser(fld_creditavailable, fld_line69from428);
    // With 4000 available and tax of 2500, the claim is 2500 and 1500 is left. If the box is
    // ticked and 2000 is typed, 2000 stands and 2000 is left; a typed 3000 is cut to 2500.
    fld_currentclaim = fld_ovewrite_claim ? Lesser(fld_currentclaim, fld_maxclaim) : fld_maxclaim;
    fld_unused = NotNegative(fld_creditavailable - fld_currentclaim);
    return 0;
}

bool TaxData_T1241New::ShouldBeImported(unsigned char, ENUMTYPE_PROVINCE)
{
    return IsPositive(fld_unused);
}

void TaxData_T1241New::ChangeToNewYearData(bool keepEntries)
{
    CarryForward(*this, keepEntries, fld_unused, fld_carryforward);
}

void TaxData_T1241New::WriteNetfile(unsigned char, NetfileGenObjParamStru& param)
{
    NetfileWriter(param).Cents(68850, fld_68850);
}
