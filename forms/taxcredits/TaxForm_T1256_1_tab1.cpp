/*
 * Links the controls of the T1256-1 page to its data object; the total and the claim are each
 * shown twice.
 */
#include "forms/taxcredits/TaxForm_T1256_1_tab1.h"

#include "forms/common/PageBinder.h"
#include "forms/taxcredits/TaxData_T1256_1.h"

void TaxForm_T1256_1_tab1::InitFieldMaps()
{
    auto& form = dynamic_cast<TaxData_T1256_1&>(*m_form);
    PageBinder bind(*this);
    bind.Editable(m_ui->fld_unusedlastyear, form.fld_unusedlastyear);
    bind.Editable(m_ui->fld_6091, form.fld_6091);
    bind.Calculated(m_ui->fld_totalcredit, form.fld_totalcredit);
    bind.Editable(m_ui->fld_maxallowance, form.fld_maxallowance);
    bind.Editable(m_ui->fld_LineFrom428, form.fld_LineFrom428);
    bind.Calculated(m_ui->fld_CurClaim, form.fld_CurClaim);
    bind.Calculated(m_ui->fld_line8, form.fld_totalcredit);
    bind.Calculated(m_ui->fld_line9, form.fld_CurClaim);
    bind.Calculated(m_ui->fld_unused, form.fld_unused);
    bind.Date(m_ui->fld_SignDate, form.fld_SignDate);
}
