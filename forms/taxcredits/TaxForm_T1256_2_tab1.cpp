#include "forms/taxcredits/TaxForm_T1256_2_tab1.h"

#include "forms/common/PageBinder.h"
#include "forms/taxcredits/TaxData_T1256_2.h"

void TaxForm_T1256_2_tab1::InitFieldMaps()
{
    auto& form = dynamic_cast<TaxData_T1256_2&>(*m_form);
    PageBinder bind(*this);
    bind.Editable(m_ui->fld_UnusedAmount, form.fld_UnusedAmount);
    bind.Editable(m_ui->fld_Line1, form.fld_Line1);
    bind.Editable(m_ui->fld_Line2, form.fld_Line2);
    bind.Calculated(m_ui->fld_6094, form.fld_6094);
    // A second control on the same field, as are fld_line8_1 and fld_line11_1 below. The other
    // repeated amounts, such as fld_line6 and fld_line13, have fields of their own that
    // CalculateNonRefundablePart must fill.
    bind.Calculated(m_ui->fld_6094_1, form.fld_6094);
    bind.Calculated(m_ui->fld_after_6094, form.fld_after_6094);
    bind.Editable(m_ui->fld_RefCredit, form.fld_RefCredit);
    bind.Calculated(m_ui->fld_line5, form.fld_line5);
    bind.Calculated(m_ui->fld_line6, form.fld_line6);
    bind.Calculated(m_ui->fld_line7, form.fld_line7);
    bind.Calculated(m_ui->fld_line8, form.fld_line8);
    bind.Calculated(m_ui->fld_line8_1, form.fld_line8);
    bind.Calculated(m_ui->fld_line10, form.fld_line10);
    bind.Calculated(m_ui->fld_line11, form.fld_line11);
    bind.Calculated(m_ui->fld_line11_1, form.fld_line11);
    bind.Calculated(m_ui->fld_NonRefCredit, form.fld_NonRefCredit);
    bind.Calculated(m_ui->fld_line13, form.fld_line13);
    bind.Calculated(m_ui->fld_line14, form.fld_line14);
    bind.Calculated(m_ui->fld_line15, form.fld_line15);
    bind.Date(m_ui->fld_SignDate, form.fld_SignDate);
}
