#include "forms/mb479/TaxForm_MB_Credit_tab5.h"

#include "forms/common/PageBinder.h"
#include "forms/mb479/TaxData_MB_Credit.h"

void TaxForm_MB_Credit_tab5::InitFieldMaps()
{
    // Needs m_form to point to a TaxData_MB_Credit; with another type the cast throws
    // std::bad_cast and nothing is bound.
    auto& form = dynamic_cast<TaxData_MB_Credit&>(*m_form);
    PageBinder bind(*this);
    bind.Calculated(m_ui->fld_b4_61260, form.fld_b4_61260);
    // The tick and the amount of this line are two fields, fld_b61260 and fld_61260, and only the
    // tick is open to input.
    bind.CheckBox(m_ui->fld_b61260, form.fld_b61260);
    bind.Calculated(m_ui->fld_61260, form.fld_61260);
    bind.Calculated(m_ui->fld_after_6125, form.fld_after_6125);
    bind.Editable(m_ui->fld_61268, form.fld_61268);
    bind.Calculated(m_ui->fld_61268a, form.fld_61268a);
    bind.Calculated(m_ui->fld_after_61268, form.fld_after_61268);
    bind.CheckBox(m_ui->fld_ws_b61271, form.fld_ws_b61271);
    bind.Editable(m_ui->fld_61271, form.fld_61271);
    bind.CheckBox(m_ui->fld_ws_b61272, form.fld_ws_b61272);
    bind.Editable(m_ui->fld_61272, form.fld_61272);
    bind.Calculated(m_ui->fld_after_61272, form.fld_after_61272);
    // A repeat of the value above in a second widget. fld_after_6139 is also bound twice, so a
    // renamed field must be changed in both places.
    bind.Calculated(m_ui->fld_after_61272_1, form.fld_after_61272);
    bind.Editable(m_ui->fld_b4_6131, form.fld_b4_6131);
    bind.Editable(m_ui->fld_6131, form.fld_6131);
    bind.Calculated(m_ui->fld_after_coop_credit, form.fld_after_coop_credit);
    bind.Editable(m_ui->fld_6134, form.fld_6134);
    bind.Calculated(m_ui->fld_b4_6138, form.fld_b4_6138);
    bind.Editable(m_ui->fld_6138, form.fld_6138);
    bind.Editable(m_ui->fld_6139, form.fld_6139);
    bind.Calculated(m_ui->fld_after_6139, form.fld_after_6139);
    bind.Calculated(m_ui->fld_after_6139_1, form.fld_after_6139);
    bind.Calculated(m_ui->fld_b4_6143, form.fld_b4_6143);
    bind.Editable(m_ui->fld_6143, form.fld_6143);
    bind.Calculated(m_ui->fld_after_6143, form.fld_after_6143);
    bind.Editable(m_ui->fld_PrintIncome, form.fld_PrintIncome);
    bind.Calculated(m_ui->fld_6148, form.fld_6148);
    bind.Calculated(m_ui->fld_b4_6135, form.fld_b4_6135);
    bind.Editable(m_ui->fld_6135, form.fld_6135);
    bind.Calculated(m_ui->fld_b4_6137, form.fld_b4_6137);
    bind.Editable(m_ui->fld_6137, form.fld_6137);
    bind.Calculated(m_ui->fld_mb_credit, form.fld_mb_credit);
}
