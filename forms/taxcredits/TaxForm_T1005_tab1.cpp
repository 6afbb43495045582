/*
 * Links the controls of the T1005 page to the fields of its data object, in the order of the
 * form's lines. Calculated results and typed entries are bound through different PageBinder calls.
 */
#include "forms/taxcredits/TaxForm_T1005_tab1.h"

#include "forms/common/PageBinder.h"
#include "forms/taxcredits/TaxData_T1005.h"

void TaxForm_T1005_tab1::InitFieldMaps()
{
    // The cast to a reference throws std::bad_cast if the page was given another kind of form.
    auto& form = dynamic_cast<TaxData_T1005&>(*m_form);
    PageBinder bind(*this);
    bind.Text(m_ui->fld_6084, form.fld_6084);
    bind.CheckBox(m_ui->fld_6088, form.fld_6088);
    bind.Editable(m_ui->fld_rebate, form.fld_rebate);
    bind.Editable(m_ui->fld_6087, form.fld_6087);
    bind.Calculated(m_ui->fld_6087_after, form.fld_6087_after);
    bind.Editable(m_ui->fld_rate1, form.fld_rate1);
    bind.Calculated(m_ui->fld_after_rate1, form.fld_after_rate1);
    bind.Calculated(m_ui->fld_6087_after_1, form.fld_6087_after);
    bind.Calculated(m_ui->fld_rate2, form.fld_rate2);
    bind.Calculated(m_ui->fld_after_rate2, form.fld_after_rate2);
    bind.Editable(m_ui->fld_line9, form.fld_line9);
    bind.Editable(m_ui->fld_line10, form.fld_line10);
    bind.Calculated(m_ui->fld_line11, form.fld_line11);
    bind.Calculated(m_ui->fld_line11_1, form.fld_line11);
    bind.Calculated(m_ui->fld_totalrebate_avail, form.fld_totalrebate_avail);
    bind.Calculated(m_ui->fld_line75_fromMBTax, form.fld_line75_fromMBTax);
    bind.Calculated(m_ui->fld_claim, form.fld_claim);
    bind.Date(m_ui->fld_SigDate, form.fld_SigDate);
}
