/*
 * Connects the MB(S2) page to the fields of TaxData_MB_Sch2, which does the calculation.
 */
#include "forms/schedules/TaxForm_MB_Sch2_tab1.h"

#include "forms/common/PageBinder.h"
#include "forms/schedules/TaxData_MB_Sch2.h"

void TaxForm_MB_Sch2_tab1::InitFieldMaps()
{
    auto& form = dynamic_cast<TaxData_MB_Sch2&>(*m_form);
    PageBinder bind(*this);
    bind.CheckBox(m_ui->fld_overwrite_5902, form.fld_overwrite_5902);
    bind.Editable(m_ui->fld_1, form.fld_1);
    bind.Editable(m_ui->fld_2, form.fld_2);
    bind.Editable(m_ui->fld_3, form.fld_3);
    bind.Editable(m_ui->fld_4, form.fld_4);
    bind.Calculated(m_ui->fld_5, form.fld_5);
    bind.Editable(m_ui->fld_6, form.fld_6);
    bind.Editable(m_ui->fld_SpF58040, form.fld_SpF58040);
    bind.Editable(m_ui->fld_SpLine24, form.fld_SpLine24);
    bind.Editable(m_ui->fld_SpF58560, form.fld_SpF58560);
    bind.Calculated(m_ui->fld_b4F59120, form.fld_b4F59120);
    bind.Calculated(m_ui->fld_b4F59120_1, form.fld_b4F59120);
    bind.Calculated(m_ui->fld_59120, form.fld_59120);
    bind.Calculated(m_ui->fld_59120_1, form.fld_59120);
    bind.Calculated(m_ui->fld_result, form.fld_result);
}
