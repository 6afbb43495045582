#include "forms/mb479/TaxForm_MB_Credit_tab2.h"

#include "forms/common/PageBinder.h"
#include "forms/mb479/TaxData_MB_Credit.h"

void TaxForm_MB_Credit_tab2::InitFieldMaps()
{
    auto& form = dynamic_cast<TaxData_MB_Credit&>(*m_form);
    PageBinder bind(*this);
    bind.CheckBox(m_ui->fld_bClaimEduCredit, form.fld_bClaimEduCredit);
    bind.Text(m_ui->fld_addr_1, form.fld_addr_1);
    bind.Editable(m_ui->fld_month_1, form.fld_month_1);
    bind.Editable(m_ui->fld_rent_1, form.fld_rent_1);
    bind.Text(m_ui->fld_matename_1, form.fld_matename_1);
    bind.Text(m_ui->fld_landlord_1, form.fld_landlord_1);
    bind.Text(m_ui->fld_rollnumber_1, form.fld_rollnumber_1);
    bind.Text(m_ui->fld_addr_2, form.fld_addr_2);
    bind.Editable(m_ui->fld_month_2, form.fld_month_2);
    bind.Editable(m_ui->fld_rent_2, form.fld_rent_2);
    bind.Text(m_ui->fld_matename_2, form.fld_matename_2);
    bind.Text(m_ui->fld_landlord_2, form.fld_landlord_2);
    bind.Text(m_ui->fld_rollnumber_2, form.fld_rollnumber_2);
    bind.Text(m_ui->fld_addr_3, form.fld_addr_3);
    bind.Editable(m_ui->fld_month_3, form.fld_month_3);
    bind.Editable(m_ui->fld_rent_3, form.fld_rent_3);
    bind.Text(m_ui->fld_matename_3, form.fld_matename_3);
    bind.Text(m_ui->fld_landlord_3, form.fld_landlord_3);
    bind.Text(m_ui->fld_rollnumber_3, form.fld_rollnumber_3);
    bind.Text(m_ui->fld_addr_4, form.fld_addr_4);
    bind.Editable(m_ui->fld_month_4, form.fld_month_4);
    bind.Editable(m_ui->fld_rent_4, form.fld_rent_4);
    bind.Text(m_ui->fld_matename_4, form.fld_matename_4);
    bind.Text(m_ui->fld_landlord_4, form.fld_landlord_4);
    bind.Text(m_ui->fld_rollnumber_4, form.fld_rollnumber_4);
    bind.Editable(m_ui->fld_6110, form.fld_6110);
    bind.Calculated(m_ui->fld_61100_credit, form.fld_61100_credit);
    bind.Editable(m_ui->fld_6112, form.fld_6112);
    bind.Editable(m_ui->fld_6114, form.fld_6114);
    bind.Calculated(m_ui->fld_61160, form.fld_61160);
    bind.Calculated(m_ui->fld_edu_basic_credit, form.fld_edu_basic_credit);
    bind.Calculated(m_ui->fld_adjusted_family_income_1, form.fld_adjusted_family_income_1);
    bind.Calculated(m_ui->fld_27, form.fld_27);
    bind.Calculated(m_ui->fld_age65_edu_credit, form.fld_age65_edu_credit);
    bind.Calculated(m_ui->fld_age_edu_credit, form.fld_age_edu_credit);
    bind.Calculated(m_ui->fld_min_25_29, form.fld_min_25_29);
    bind.Calculated(m_ui->fld_61140_1, form.fld_6114);
    bind.Calculated(m_ui->fld_edu_credit, form.fld_edu_credit);
}
