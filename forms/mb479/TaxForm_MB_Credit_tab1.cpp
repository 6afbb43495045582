#include "forms/mb479/TaxForm_MB_Credit_tab1.h"

#include "forms/common/PageBinder.h"
#include "forms/mb479/TaxData_MB_Credit.h"

void TaxForm_MB_Credit_tab1::InitFieldMaps()
{
    // m_form must already be set. A cast to a reference throws std::bad_cast when the form is of
    // another type, so no null check follows.
    auto& form = dynamic_cast<TaxData_MB_Credit&>(*m_form);
    PageBinder bind(*this);
    bind.Editable(m_ui->fld_t1_236, form.fld_t1_236);
    bind.Editable(m_ui->fld_spouse_t1_236, form.fld_spouse_t1_236);
    bind.Editable(m_ui->fld_t1_213, form.fld_t1_213);
    bind.Editable(m_ui->fld_spouse_t1_213, form.fld_spouse_t1_213);
    bind.Calculated(m_ui->fld_after_t1_213, form.fld_after_t1_213);
    bind.Calculated(m_ui->fld_spouse_after_t1_213, form.fld_spouse_after_t1_213);
    bind.Editable(m_ui->fld_UCCB, form.fld_UCCB);
    bind.Editable(m_ui->fld_spouse_UCCB, form.fld_spouse_UCCB);
    bind.Calculated(m_ui->fld_after_UCCB, form.fld_after_UCCB);
    bind.Calculated(m_ui->fld_spouse_after_UCCB, form.fld_spouse_after_UCCB);
    bind.Calculated(m_ui->fld_adjusted_family_income, form.fld_adjusted_family_income);
    // HasSeparateResidence() tests only whether this text is blank, so whatever is typed here also
    // answers yes to that question.
    bind.Text(m_ui->fld_6089, form.fld_6089);
    bind.CheckBox(m_ui->fld_bClaimPersonCredit, form.fld_bClaimPersonCredit);
    bind.Calculated(m_ui->fld_basic_credit, form.fld_basic_credit);
    bind.Editable(m_ui->fld_age_credit, form.fld_age_credit);
    bind.Editable(m_ui->fld_spouse_basic_credit, form.fld_spouse_basic_credit);
    bind.CheckBox(m_ui->fld_ws_bCantClaimSpouseCredit, form.fld_ws_bCantClaimSpouseCredit);
    bind.CheckBox(m_ui->fld_bClaimSpouseAgeCredit, form.fld_bClaimSpouseAgeCredit);
    bind.Editable(m_ui->fld_spouseage_basic_credit, form.fld_spouseage_basic_credit);
    bind.CheckBox(m_ui->fld_bClaimSpouseDisabilityCredit, form.fld_bClaimSpouseDisabilityCredit);
    bind.Editable(m_ui->fld_disability_spouse_credit, form.fld_disability_spouse_credit);
    bind.Calculated(m_ui->fld_60900, form.fld_60900);
    bind.Calculated(m_ui->fld_60900_1, form.fld_60900);
    bind.Editable(m_ui->fld_dependant_credit, form.fld_dependant_credit);
    bind.Editable(m_ui->fld_6095, form.fld_6095, kCountDecimals);
    bind.Calculated(m_ui->fld_60950_credit, form.fld_60950_credit);
    bind.Editable(m_ui->fld_6097, form.fld_6097, kCountDecimals);
    bind.Calculated(m_ui->fld_60970_credit, form.fld_60970_credit);
    bind.Editable(m_ui->fld_6099, form.fld_6099, kCountDecimals);
    bind.Calculated(m_ui->fld_60999_credit, form.fld_60999_credit);
    bind.Calculated(m_ui->fld_61050, form.fld_61050);
    bind.Calculated(m_ui->fld_before_personal_credit_rate, form.fld_before_personal_credit_rate);
    bind.Editable(m_ui->fld_before_personal_credit, form.fld_before_personal_credit);
    bind.Calculated(m_ui->fld_personal_credit, form.fld_personal_credit);
}
