#include "forms/schedules/TaxData_MB_Sch2.h"

#include "forms/common/Amounts.h"
#include "forms/common/MessageList.h"
#include "forms/common/NetfileWriter.h"
#include "forms/common/Registration.h"
#include "forms/common/TaxYear.h"
#include "forms/schedules/TaxForm_MB_Sch2_tab1.h"

TaxData_MB_Sch2::TaxData_MB_Sch2() : CTaxData_Form(FORM_MB_SCH2)
{
    REGISTER_MEMBERS(fld_bclaimageamount_notused, fld_overwrite_5902, fld_1, fld_2, fld_3, fld_4, fld_5, fld_6,
                     fld_SpF58040, fld_SpLine24, fld_SpF58560, fld_b4F59120, fld_59120, fld_result);
}

int TaxData_MB_Sch2::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    return AppendPages<TaxForm_MB_Sch2_tab1>(pages, this, parent);
}

int TaxData_MB_Sch2::CalculateSch2()
{
    if (!m_canClaimSch2) {
        Clear(fld_1, fld_2, fld_3, fld_4, fld_5, fld_6, fld_b4F59120, fld_59120, fld_result);
        return 0;
    }
    CalcTransferableAmounts();
    CalcAdjustedTaxableIncome();
    fld_result = NotNegative(fld_5 - fld_59120);
    return 0;
}

void TaxData_MB_Sch2::CalcTransferableAmounts()
{
    if (!m_preserveEntries)
        fld_1 = fld_overwrite_5902 ? Lesser(fld_1, m_ageAmount) : m_ageAmount;
    fld_2 = Within(fld_2, 0, kPensionAmountMax);
    // The supplement raises the limit only for a spouse under 18.
    fld_3 = Within(fld_3, 0, kDisabilityAmount + (m_spouseAgeNotUnder18 ? 0 : kDisabilitySupplementMax));
    fld_4 = Within(fld_4, 0, kTuitionTransferMax);
    fld_5 = fld_1 + fld_2 + fld_3 + fld_4;
}

void TaxData_MB_Sch2::CalcAdjustedTaxableIncome()
{
    fld_6 = NotNegative(fld_6);
    fld_b4F59120 = NotNegative(fld_SpF58040 + fld_SpLine24 + fld_SpF58560);
    fld_59120 = NotNegative(fld_6 - fld_b4F59120);
}

void TaxData_MB_Sch2::Warning(std::list<CString>& messages)
{
    MessageList(messages).AddIf(
        !IsNonZero(fld_59120),
        "Please confirm field 59120 of Provincial (%s) Schedule 2, Spouse Adjusted Taxable Income, is zero.",
        Global_Provs_Info[PROVINCE_MB].m_name);
}

void TaxData_MB_Sch2::WriteNetfile(unsigned char, NetfileGenObjParamStru& param)
{
    NetfileWriter out(param);
    out.Dollars(59020, fld_1);
    out.Dollars(59050, fld_2);
    out.Dollars(59070, fld_3);
    out.Dollars(59090, fld_4);
    out.RequiredDollars(59120, fld_59120);
}
