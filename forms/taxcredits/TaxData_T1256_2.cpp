/*
 * Turns two kinds of share purchase receipts into a refundable credit and a non-refundable one
 * that share a yearly maximum of 67500. The first calculation caps the receipts and fixes the
 * refund; the second copies its results down the page and needs them to be current. Last year's
 * unused credit adds to the total but never to the refund.
 */
#include "forms/taxcredits/TaxData_T1256_2.h"

#include "forms/common/Amounts.h"
#include "forms/common/NetfileWriter.h"
#include "forms/common/Registration.h"
#include "forms/taxcredits/TaxForm_T1256_2_tab1.h"

namespace {

constexpr double kSuccessionCreditMax = 202500; // line 2
constexpr double kCooperativeCreditMax = 27000; // line 3
constexpr double kRefundableCreditMax = 27000;  // line 6
constexpr double kYearlyCreditMax = 67500;      // line 11

} // namespace

TaxData_T1256_2::TaxData_T1256_2() : CTaxData_Form(FORM_T1256_2)
{
    REGISTER_MEMBERS(fld_UnusedAmount, fld_Line1, fld_Line2, fld_6094, fld_after_6094, fld_RefCredit, fld_line5,
                     fld_line6, fld_line7, fld_line8, fld_line10, fld_line11, fld_NonRefCredit, fld_line13, fld_line14,
                     fld_line15, fld_SignDate);
}

int TaxData_T1256_2::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    return AppendPages<TaxForm_T1256_2_tab1>(pages, this, parent);
}

int TaxData_T1256_2::CalculateRefundablePart()
{
    fld_Line1 = Lesser(fld_Line1, kSuccessionCreditMax);
    fld_Line2 = Lesser(fld_Line2, kCooperativeCreditMax);
    fld_6094 = fld_Line1 + fld_Line2;
    fld_after_6094 = fld_UnusedAmount + fld_6094;
    fld_RefCredit = Lesser(fld_6094, kRefundableCreditMax);
    return 0;
}

int TaxData_T1256_2::CalculateNonRefundablePart()
{
    fld_line6 = fld_after_6094;
    fld_line7 = fld_RefCredit;
    fld_line8 = fld_line6 - fld_line7;
    fld_line10 = fld_RefCredit;
    fld_line11 = kYearlyCreditMax - fld_line10;
    // For example, 5000 unused plus receipts of 50000 and 27000 total 82000. The refund is 27000,
    // which leaves 55000 of credit and 40500 of yearly room. With tax of 45000 the claim is 40500,
    // and 14500 stays unused. A negative tax amount gives a claim of zero.
    fld_NonRefCredit = NotNegative(Lesser(Lesser(fld_line5, fld_line8), fld_line11));
    fld_line13 = fld_line8;
    fld_line14 = fld_NonRefCredit;
    fld_line15 = fld_line13 - fld_line14;
    return 0;
}

void TaxData_T1256_2::WriteNetfile(unsigned char, NetfileGenObjParamStru& param)
{
    NetfileWriter(param).Cents(60940, fld_6094);
}
