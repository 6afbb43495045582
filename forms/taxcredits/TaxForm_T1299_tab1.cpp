/*
 * Links the controls of the T1299 page to its data object: text entries first, then amounts, some
 * typed and some calculated. No field is bound to two controls.
 */
#include "forms/taxcredits/TaxForm_T1299_tab1.h"

#include "forms/common/PageBinder.h"
#include "forms/taxcredits/CTaxData_T1299.h"

void TaxForm_T1299_tab1::InitFieldMaps()
{
    auto& form = dynamic_cast<CTaxData_T1299&>(*m_form);
    PageBinder bind(*this);
    bind.Text(m_ui->fld_name, form.fld_name);
    bind.Text(m_ui->fld_SIN, form.fld_SIN);
    bind.Text(m_ui->fld_businame, form.fld_businame);
    bind.Text(m_ui->fld_addr, form.fld_addr);
    bind.Editable(m_ui->fld_salary, form.fld_salary);
    bind.Editable(m_ui->fld_feepaid, form.fld_feepaid);
    bind.Editable(m_ui->fld_feerate, form.fld_feerate);
    bind.Editable(m_ui->fld_allowable_amount, form.fld_allowable_amount);
    // Unlike on the T1241 page, "_1" does not mark a repeat here: fld_allowable_amount_1,
    // fld_line8_1 and fld_print_bonus_1 are separate fields. Binding one of them to the field
    // without the suffix would lose its own value.
    bind.Editable(m_ui->fld_allowable_amount_1, form.fld_allowable_amount_1);
    bind.Editable(m_ui->fld_total_cost, form.fld_total_cost);
    bind.Editable(m_ui->fld_pages1, form.fld_pages1);
    bind.Editable(m_ui->fld_pages2, form.fld_pages2);
    // This control and the next pass kRateDecimals; the other numeric bindings, fld_feerate
    // included, leave that argument out.
    bind.Calculated(m_ui->fld_line8, form.fld_line8, kRateDecimals);
    bind.Editable(m_ui->fld_line8_1, form.fld_line8_1, kRateDecimals);
    bind.Editable(m_ui->fld_line9, form.fld_line9);
    bind.Editable(m_ui->fld_money_inadv, form.fld_money_inadv);
    bind.Calculated(m_ui->fld_b4_rate, form.fld_b4_rate);
    bind.Calculated(m_ui->fld_after_rate, form.fld_after_rate);
    bind.Editable(m_ui->fld_print_cost2, form.fld_print_cost2);
    bind.Calculated(m_ui->fld_print_bonus, form.fld_print_bonus);
    bind.Editable(m_ui->fld_print_bonus_1, form.fld_print_bonus_1);
    bind.Calculated(m_ui->fld_credit, form.fld_credit);
}
