#include "forms/mb479/TaxForm_MB_Credit_tab3.h"

#include "forms/common/PageBinder.h"
#include "forms/mb479/TaxData_MB_Credit.h"

void TaxForm_MB_Credit_tab3::InitFieldMaps()
{
    auto& form = dynamic_cast<TaxData_MB_Credit&>(*m_form);
    PageBinder bind(*this);
    bind.Calculated(m_ui->fld_b4_61170, form.fld_b4_61170);
    bind.Editable(m_ui->fld_6106, form.fld_6106);
    bind.Calculated(m_ui->fld_Line34, form.fld_Line34);
    bind.Calculated(m_ui->fld_Line35, form.fld_Line35);
    bind.Calculated(m_ui->fld_FamIncome, form.fld_FamIncome);
    bind.Calculated(m_ui->fld_AfterBaseAmt, form.fld_AfterBaseAmt);
    bind.Calculated(m_ui->fld_B4SeniorSchTaxRebate, form.fld_B4SeniorSchTaxRebate);
    // The reduction and the rebate each appear in two widgets backed by one field.
    bind.Calculated(m_ui->fld_B4SeniorSchTaxRebate_1, form.fld_B4SeniorSchTaxRebate);
    bind.Calculated(m_ui->fld_SeniorSchTaxRebate, form.fld_SeniorSchTaxRebate);
    bind.Calculated(m_ui->fld_SeniorSchTaxRebate_1, form.fld_SeniorSchTaxRebate);
    bind.Calculated(m_ui->fld_AfterSeniorSchTaxRebate, form.fld_AfterSeniorSchTaxRebate);
}
