/*
 * Ties the third MB428 page, the tax after credits, to the form's data object. It has no
 * worksheets, so binding is all it does. Two widgets share fld_after_6154, and the amounts are
 * worked out by the data object.
 */
#include "forms/mb428/TaxForm_MB_Tax_tab3.h"

#include "forms/common/PageBinder.h"
#include "forms/mb428/TaxData_MB_Tax.h"

void TaxForm_MB_Tax_tab3::InitFieldMaps()
{
    auto& form = dynamic_cast<TaxData_MB_Tax&>(*m_form);
    PageBinder bind(*this);
    bind.Calculated(m_ui->fld_tax_beforecal, form.fld_tax_beforecal);
    bind.Editable(m_ui->fld_6151, form.fld_6151);
    bind.Calculated(m_ui->fld_after_6151, form.fld_after_6151);
    bind.Calculated(m_ui->fld_nonref_credit_1, form.fld_nonref_credit_1);
    bind.Editable(m_ui->fld_6152, form.fld_6152);
    bind.Editable(m_ui->fld_Line427FromS1, form.fld_Line427FromS1);
    bind.Calculated(m_ui->fld_6154, form.fld_6154);
    bind.Calculated(m_ui->fld_after_6154, form.fld_after_6154);
    bind.Calculated(m_ui->fld_after_6154_1, form.fld_after_6154);
    bind.Calculated(m_ui->fld_before_AMT, form.fld_before_AMT);
    bind.Editable(m_ui->fld_fromT691, form.fld_fromT691);
    bind.Calculated(m_ui->fld_minimum_tax, form.fld_minimum_tax);
    bind.Calculated(m_ui->fld_after_t691, form.fld_after_t691);
    bind.Editable(m_ui->fld_6140, form.fld_6140);
    bind.Editable(m_ui->fld_polcredit, form.fld_polcredit);
    bind.Calculated(m_ui->fld_before_6080, form.fld_before_6080);
    bind.Editable(m_ui->fld_6080, form.fld_6080);
    bind.Calculated(m_ui->fld_b4_T2036, form.fld_b4_T2036);
    bind.Editable(m_ui->fld_foreign_tax_credit, form.fld_foreign_tax_credit);
    bind.Calculated(m_ui->fld_b4_6085, form.fld_b4_6085);
    bind.Editable(m_ui->fld_60830, form.fld_60830);
    bind.Calculated(m_ui->fld_b4_6092, form.fld_b4_6092);
    bind.Editable(m_ui->fld_60850, form.fld_60850);
    bind.Editable(m_ui->fld_b4_60860, form.fld_b4_60860);
    bind.Editable(m_ui->fld_60860, form.fld_60860);
    bind.Calculated(m_ui->fld_b4_6083, form.fld_b4_6083);
    bind.Editable(m_ui->fld_60920, form.fld_60920);
    bind.Calculated(m_ui->fld_mb_tax, form.fld_mb_tax);
}
