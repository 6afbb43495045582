/*
 * Works out the Manitoba book publishing credit from labour costs, advances to authors and
 * printing costs. Calculate first finds the labour cost that counts, then turns it into the
 * credit; the second step reads fld_line9 from the first, so the order matters. The fields ending
 * in _1 repeat a result for the right column.
 */
#include "forms/taxcredits/CTaxData_T1299.h"

#include "forms/common/Amounts.h"
#include "forms/common/MessageList.h"
#include "forms/common/Registration.h"
#include "forms/taxcredits/TaxForm_T1299_tab1.h"

namespace {

constexpr double kContractedLabourRate = 0.65;
constexpr double kLabourCreditRate = 0.4;
constexpr double kLabourCreditMax = 100000;
constexpr double kPrintingBonusRate = 0.15;

} // namespace

CTaxData_T1299::CTaxData_T1299() : CTaxData_Form(FORM_T1299)
{
    REGISTER_MEMBERS(fld_name, fld_SIN, fld_businame, fld_addr, fld_salary, fld_feepaid, fld_feerate,
                     fld_allowable_amount, fld_allowable_amount_1, fld_total_cost, fld_pages1, fld_pages2, fld_line8,
                     fld_line8_1, fld_line9, fld_money_inadv, fld_b4_rate, fld_after_rate, fld_print_cost2,
                     fld_print_bonus, fld_print_bonus_1, fld_credit);
}

int CTaxData_T1299::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    return AppendPages<TaxForm_T1299_tab1>(pages, this, parent);
}

int CTaxData_T1299::Calculate()
{
    CalcLabourCosts();
    CalcCredit();
    return 0;
}

void CTaxData_T1299::CalcLabourCosts()
{
    // The field only displays the rate; the next line uses the constant, so editing the field
    // would not change the result.
    fld_feerate = kContractedLabourRate;
    fld_allowable_amount = fld_feepaid * kContractedLabourRate;
    fld_allowable_amount_1 = fld_allowable_amount;
    fld_total_cost = fld_salary + fld_allowable_amount;
    // Labour counts in proportion to the pages: 80 of 100 pages give 0.8, so costs of 50000 count
    // as 40000.
    fld_line8 = div(fld_pages1, fld_pages2, 0.0);
    fld_line8_1 = fld_line8;
    fld_line9 = fld_total_cost * fld_line8;
}

void CTaxData_T1299::CalcCredit()
{
    fld_b4_rate = fld_line9 + fld_money_inadv;
    // The limit covers labour and advances but not the printing bonus. A base of 300000 gives
    // 120000, cut to 100000; printing costs of 20000 then add 3000, for a credit of 103000.
    fld_after_rate = Lesser(fld_b4_rate * kLabourCreditRate, kLabourCreditMax);
    fld_print_bonus = fld_print_cost2 * kPrintingBonusRate;
    fld_print_bonus_1 = fld_print_bonus;
    fld_credit = fld_after_rate + fld_print_bonus;
}

int CTaxData_T1299::Validate(unsigned char, std::list<CString>& messages)
{
    MessageList errors(messages);
    // The form is valid only for Manitoba, so another province adds an error whatever the amounts
    // are.
    errors.AddIf(m_province != PROVINCE_MB,
                 "This tax form or schedule can not be used if the tax payer's year end residence is not Manitoba.");
    return errors.Added();
}
