/*
 * Links the controls of the T1256 page to its data object, one control to each field bound.
 */
#include "forms/taxcredits/TaxForm_T1256New_tab1.h"

#include "forms/common/PageBinder.h"
#include "forms/taxcredits/TaxData_T1256New.h"

void TaxForm_T1256New_tab1::InitFieldMaps()
{
    auto& form = dynamic_cast<TaxData_T1256New&>(*m_form);
    PageBinder bind(*this);
    bind.Editable(m_ui->fld_line1, form.fld_line1);
    // CalculateRefundablePart writes back to this typed field, so an entry above the maximum is
    // replaced by the maximum.
    bind.Editable(m_ui->fld_6845, form.fld_6845);
    bind.Calculated(m_ui->fld_after_6845, form.fld_after_6845);
    bind.Calculated(m_ui->fld_RefTC, form.fld_RefTC);
    bind.Calculated(m_ui->fld_afterRefTC, form.fld_afterRefTC);
    bind.Editable(m_ui->fld_line61MB428, form.fld_line61MB428);
    bind.Calculated(m_ui->fld_6085, form.fld_6085);
    bind.Calculated(m_ui->fld_line7, form.fld_line7);
    bind.Calculated(m_ui->fld_line9, form.fld_line9);
    bind.Calculated(m_ui->fld_unused_entcredit, form.fld_unused_entcredit);
    bind.Date(m_ui->fld_signdate, form.fld_signdate);
}
