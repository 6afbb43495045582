/*
 * Links the controls of the T1241 page to its data object. Controls ending in "_1" repeat a field
 * that is already shown higher up, so they add no data of their own.
 */
#include "forms/taxcredits/TaxForm_T1241New_tab1.h"

#include "forms/common/PageBinder.h"
#include "forms/taxcredits/TaxData_T1241New.h"

void TaxForm_T1241New_tab1::InitFieldMaps()
{
    auto& form = dynamic_cast<TaxData_T1241New&>(*m_form);
    PageBinder bind(*this);
    bind.Editable(m_ui->fld_carryforward, form.fld_carryforward);
    bind.Editable(m_ui->fld_box144, form.fld_box144);
    bind.Calculated(m_ui->fld_creditrate, form.fld_creditrate);
    bind.Calculated(m_ui->fld_68850, form.fld_68850);
    bind.Calculated(m_ui->fld_68850_1, form.fld_68850);
    bind.Calculated(m_ui->fld_creditavailable, form.fld_creditavailable);
    bind.Calculated(m_ui->fld_line69from428, form.fld_line69from428);
    bind.Calculated(m_ui->fld_maxclaim, form.fld_maxclaim);
    bind.CheckBox(m_ui->fld_ovewrite_claim, form.fld_ovewrite_claim);
    bind.Editable(m_ui->fld_currentclaim, form.fld_currentclaim);
    bind.Calculated(m_ui->fld_creditavailable_1, form.fld_creditavailable);
    bind.Calculated(m_ui->fld_currentclaim_1, form.fld_currentclaim);
    bind.Calculated(m_ui->fld_unused, form.fld_unused);
    bind.Date(m_ui->fld_SignDate, form.fld_SignDate);
}
