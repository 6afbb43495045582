/*
 * Connects the widgets of one MB479 page to fields of a TaxData_MB_Credit object and works out no
 * amounts itself. InitFieldMaps fetches the form data, then passes each widget with its field to a
 * PageBinder as a calculated, editable, check box or choice entry.
 */
#include "forms/mb479/TaxForm_MB_Credit_tab4.h"

#include "forms/common/PageBinder.h"
#include "forms/mb479/TaxData_MB_Credit.h"

void TaxForm_MB_Credit_tab4::InitFieldMaps()
{
    // A reference cast throws std::bad_cast when the page holds another kind of form data, so a
    // wrong pairing stops here before any widget is bound.
    auto& form = dynamic_cast<TaxData_MB_Credit&>(*m_form);
    PageBinder bind(*this);
    bind.CheckBox(m_ui->fld_bClaimSchCredit, form.fld_bClaimSchCredit);
    bind.Calculated(m_ui->fld_Line42, form.fld_Line42);
    bind.Editable(m_ui->fld_6120, form.fld_6120);
    bind.Editable(m_ui->fld_6122, form.fld_6122);
    bind.Calculated(m_ui->fld_after_6122, form.fld_after_6122);
    bind.Calculated(m_ui->fld_Line48, form.fld_Line48);
    bind.Calculated(m_ui->fld_temp40, form.fld_temp40);
    // The page shows this value in two places, so two widgets share one field; fld_before_6124
    // below does the same.
    bind.Calculated(m_ui->fld_temp40_1, form.fld_temp40);
    bind.Calculated(m_ui->fld_31, form.fld_31);
    bind.Calculated(m_ui->fld_32, form.fld_32);
    bind.Calculated(m_ui->fld_before_6124, form.fld_before_6124);
    bind.Calculated(m_ui->fld_before_6124_1, form.fld_before_6124);
    bind.Calculated(m_ui->fld_6124, form.fld_6124);
    bind.Calculated(m_ui->fld_after_6124, form.fld_after_6124);
    bind.Editable(m_ui->fld_61250, form.fld_61250);
    bind.Calculated(m_ui->fld_after_61250, form.fld_after_61250);
    bind.Calculated(m_ui->fld_personal_credit_1, form.fld_personal_credit_1);
    bind.Calculated(m_ui->fld_before_61255, form.fld_before_61255);
    bind.Editable(m_ui->fld_61255, form.fld_61255);
    // The three option widgets stand for one answer and share the single field fld_61255_option.
    bind.Choice(m_ui->fld_61255_option, form.fld_61255_option,
                {m_ui->fld_61255_option_0, m_ui->fld_61255_option_1, m_ui->fld_61255_option_2});
    bind.Calculated(m_ui->fld_after_61255, form.fld_after_61255);
}
