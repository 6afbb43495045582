/*
 * Connects the MB(S11) page to the fields of TaxData_MB_Sch11. Input is taken for the opening
 * balance, tuition, months of study and the transfer; the remaining lines show results.
 */
#include "forms/schedules/TaxForm_MB_Sch11_tab1.h"

#include "forms/common/PageBinder.h"
#include "forms/schedules/TaxData_MB_Sch11.h"

void TaxForm_MB_Sch11_tab1::InitFieldMaps()
{
    // Throws std::bad_cast if m_form refers to other form data.
    auto& form = dynamic_cast<TaxData_MB_Sch11&>(*m_form);
    PageBinder bind(*this);
    bind.Editable(m_ui->fld_1, form.fld_1);
    bind.Editable(m_ui->fld_2, form.fld_2);
    bind.Editable(m_ui->fld_ColB_Edu_Month, form.fld_ColB_Edu_Month);
    bind.Calculated(m_ui->fld_3, form.fld_3);
    bind.Editable(m_ui->fld_ColC_Edu_Month, form.fld_ColC_Edu_Month);
    bind.Calculated(m_ui->fld_4, form.fld_4);
    bind.Calculated(m_ui->fld_5, form.fld_5);
    bind.Calculated(m_ui->fld_5_1, form.fld_5);
    bind.Calculated(m_ui->fld_6, form.fld_6);
    bind.Calculated(m_ui->fld_7, form.fld_7);
    bind.Calculated(m_ui->fld_8, form.fld_8);
    bind.Calculated(m_ui->fld_9, form.fld_9);
    bind.Calculated(m_ui->fld_10, form.fld_10);
    bind.Calculated(m_ui->fld_10_1, form.fld_10);
    bind.Calculated(m_ui->fld_11, form.fld_11);
    bind.Calculated(m_ui->fld_12, form.fld_12);
    bind.Calculated(m_ui->fld_13, form.fld_13);
    bind.Calculated(m_ui->fld_14, form.fld_14);
    bind.Calculated(m_ui->fld_15, form.fld_15);
    bind.Calculated(m_ui->fld_16, form.fld_16);
    bind.Calculated(m_ui->fld_17, form.fld_17);
    bind.Calculated(m_ui->fld_18, form.fld_18);
    bind.Calculated(m_ui->fld_19, form.fld_19);
    bind.Editable(m_ui->fld_20, form.fld_20);
    bind.Calculated(m_ui->fld_21, form.fld_21);
}
