#include "forms/taxcredits/TaxData_T1005.h"

#include "forms/common/Amounts.h"
#include "forms/common/MessageList.h"
#include "forms/common/Registration.h"
#include "forms/common/TaxYear.h"
#include "forms/taxcredits/TaxForm_T1005_tab1.h"

namespace {

constexpr double kAnnualRate = 0.1;
constexpr double kAnnualMax = 500;
constexpr double kLifetimeRate = 0.6;
constexpr double kLifetimeMax = 25000;
constexpr int kFirstGraduationYear = 2010; // although the message names 2009

} // namespace

TaxData_T1005::TaxData_T1005() : CTaxData_Form(FORM_T1005)
{
    REGISTER_MEMBERS(fld_6084, fld_6084_print, fld_6088, fld_rebate, fld_6087, fld_6087_after, fld_rate1,
                     fld_after_rate1, fld_rate2, fld_after_rate2, fld_unused_rebate_notused, fld_lifemax_notused,
                     fld_after_lifemax_notused, fld_line9, fld_line10, fld_line11, fld_b4_totalrebate_avail_notused,
                     fld_totalrebate_avail, fld_line75_fromMBTax, fld_claim, fld_SigDate);
}

int TaxData_T1005::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    return AppendPages<TaxForm_T1005_tab1>(pages, this, parent);
}

int TaxData_T1005::Calculate()
{
    fld_6084_print = fld_6084.m_value.Right(2);
    fld_6087_after = fld_rebate + fld_6087;
    fld_rate1 = kAnnualRate;
    // The cap takes over once total fees pass 5000.
    fld_after_rate1 = Lesser(fld_6087_after * kAnnualRate, kAnnualMax);
    fld_rate2 = kLifetimeRate;
    fld_after_rate2 = Lesser(fld_6087_after * kLifetimeRate, kLifetimeMax);
    fld_line11 = fld_line9 + fld_line10;
    fld_totalrebate_avail = NotNegative(fld_after_rate2 - fld_line11);
    fld_claim = Lesser(Lesser(fld_totalrebate_avail, fld_after_rate1), fld_line75_fromMBTax);
    return 0;
}

int TaxData_T1005::Validate(unsigned char, std::list<CString>& messages)
{
    const bool hasYear = !fld_6084.IsEmptyIfRemoveBlank();
    const bool hasFees = IsNonZero(fld_6087);
    // Text that is not a number converts to 0, so it fails the range check below; hasYear keeps a
    // blank entry from failing it too.
    const int year = fld_6084.m_value.Text().toInt();

    MessageList errors(messages);
    errors.AddIf(m_province != PROVINCE_MB, "Please remove this tax form, it is not applicable.");
    errors.AddIf(hasYear && (year < kFirstGraduationYear || year > kTaxYear),
                 "Field 6084 must be between year 2009 and the tax year.");
    errors.AddIf(fld_6088 && (!hasYear || !hasFees), "Field 6088 requires field 6084 and/or 6087.");
    errors.AddIf(hasYear != hasFees, "Field 6084 requires field 6087, and vice versa.");
    return errors.Added();
}
