#include "forms/taxcredits/TaxData_T1256New.h"

#include "forms/common/Amounts.h"
#include "forms/common/CarryForward.h"
#include "forms/common/NetfileWriter.h"
#include "forms/common/Registration.h"
#include "forms/common/TaxYear.h"
#include "forms/taxcredits/TaxForm_T1256New_tab1.h"

TaxData_T1256New::TaxData_T1256New() : CTaxData_Form(FORM_T1256)
{
    REGISTER_MEMBERS(fld_line1, fld_6845, fld_after_6845, fld_RefTC, fld_afterRefTC, fld_line61MB428, fld_6085,
                     fld_line7, fld_line9, fld_unused_entcredit, fld_signdate);
}

int TaxData_T1256New::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    return AppendPages<TaxForm_T1256New_tab1>(pages, this, parent);
}

int TaxData_T1256New::CalculateRefundablePart()
{
    fld_6845 = Lesser(fld_6845, kCommunityEnterpriseCreditMax);
    fld_after_6845 = Lesser(fld_line1 + fld_6845, kCommunityEnterpriseCreditMax);
    fld_RefTC = fld_6845;
    fld_afterRefTC = fld_after_6845 - fld_RefTC;
    return 0;
}

int TaxData_T1256New::CalculateNonRefundablePart()
{
    fld_6085 = Lesser(fld_afterRefTC, fld_line61MB428);
    // This year's slip is refunded in full, so only the credit of earlier years can be left over.
    fld_line7 = fld_line1;
    fld_line9 = fld_6085;
    fld_unused_entcredit = NotNegative(fld_line7 - fld_line9);
    return 0;
}

bool TaxData_T1256New::ShouldBeImported(unsigned char, ENUMTYPE_PROVINCE)
{
    return IsPositive(fld_unused_entcredit);
}

void TaxData_T1256New::ChangeToNewYearData(bool keepEntries)
{
    CarryForward(*this, keepEntries, fld_unused_entcredit, fld_line1);
}

void TaxData_T1256New::WriteNetfile(unsigned char, NetfileGenObjParamStru& param)
{
    NetfileWriter(param).Cents(60835, fld_6845);
}
