/*
 * Ties the second MB428 page to the form's data object and opens the worksheets behind four of its
 * lines. Caregiver and disability transfer have three worksheets each and go through the overload
 * that fills a list of wizard pages; disability for self and tuition from a child have one each
 * and go through the overload that returns a dialog. A further worksheet line needs its code set
 * on the widget in InitFieldMaps and a branch in the overload that suits it.
 */
#include "forms/mb428/TaxForm_MB_Tax_tab2.h"

#include "dorvanix/WorksheetViews.h"
#include "forms/common/PageBinder.h"
#include "forms/mb428/TaxData_MB_Tax.h"

namespace {

// The codes of the lines that open a worksheet.
constexpr int kCaregiverLine = 58400;
constexpr int kDisabilityLine = 58440;
constexpr int kDisabilityTransferLine = 58480;
constexpr int kTuitionFromChildLine = 58600;

} // namespace

void TaxForm_MB_Tax_tab2::InitFieldMaps()
{
    auto& form = dynamic_cast<TaxData_MB_Tax&>(*m_form);
    m_ui->fld_caregiver->SetWorksheetCode(kCaregiverLine);
    m_ui->fld_disability->SetWorksheetCode(kDisabilityLine);
    m_ui->fld_disability_transfer->SetWorksheetCode(kDisabilityTransferLine);
    m_ui->fld_5860->SetWorksheetCode(kTuitionFromChildLine);

    PageBinder bind(*this);
    bind.Calculated(m_ui->fld_b4_58360_1, form.fld_b4_58360_1);
    bind.Editable(m_ui->fld_pension_inc, form.fld_pension_inc);
    bind.Editable(m_ui->fld_caregiver, form.fld_caregiver);
    bind.Editable(m_ui->fld_b4_58440, form.fld_b4_58440);
    bind.CheckBox(m_ui->fld_5844_fld_ws5844_claim, form.fld_5844.m_claim);
    bind.Editable(m_ui->fld_disability, form.fld_disability);
    bind.Editable(m_ui->fld_disability_transfer, form.fld_disability_transfer);
    bind.Editable(m_ui->fld_studentloan, form.fld_studentloan);
    bind.Editable(m_ui->fld_tuition, form.fld_tuition);
    bind.Editable(m_ui->fld_5860, form.fld_5860);
    bind.Editable(m_ui->fld_spouse_transfer, form.fld_spouse_transfer);
    bind.Editable(m_ui->fld_6147, form.fld_6147);
    bind.Calculated(m_ui->fld_b4_med, form.fld_b4_med);
    bind.Editable(m_ui->fld_medexpense, form.fld_medexpense);
    bind.Editable(m_ui->fld_after_5868, form.fld_after_5868);
    bind.Editable(m_ui->fld_before_5872, form.fld_before_5872);
    bind.Editable(m_ui->fld_5872, form.fld_5872);
    bind.Calculated(m_ui->fld_5876, form.fld_5876);
    bind.Calculated(m_ui->fld_5876_1, form.fld_5876);
    bind.Calculated(m_ui->fld_5880, form.fld_5880);
    // The rate passes its own number of decimals; the other bindings on this page leave that to
    // the binder.
    bind.Calculated(m_ui->fld_nonref_rate, form.fld_nonref_rate, kRateDecimals);
    bind.Calculated(m_ui->fld_5884, form.fld_5884);
    bind.Editable(m_ui->fld_345FromS9, form.fld_345FromS9);
    bind.Calculated(m_ui->fld_345S9_credit, form.fld_345S9_credit);
    bind.Editable(m_ui->fld_347FromS9, form.fld_347FromS9);
    bind.Calculated(m_ui->fld_347S9_credit, form.fld_347S9_credit);
    bind.Calculated(m_ui->fld_5896, form.fld_5896);
    bind.Calculated(m_ui->fld_5896_1, form.fld_5896);
    bind.Calculated(m_ui->fld_6150, form.fld_6150);
}

QDialog* TaxForm_MB_Tax_tab2::getWorksheetEditDlg(int code, long, QString&)
{
    auto& form = dynamic_cast<TaxData_MB_Tax&>(*m_form);
    if (code == kDisabilityLine)
        return new WS58440_DisabilitySelf_tab1(&form.fld_5844, &form, this);
    if (code == kTuitionFromChildLine)
        return new WS58600_tab1(&form.fld_ws_58600, &form, this);
    // Null also answers the caregiver and disability transfer codes, whose worksheets come as
    // wizard pages.
    return nullptr;
}

int TaxForm_MB_Tax_tab2::getWorksheetEditDlg(int code, long, QString&, std::list<PpgWizardPage*>& pages)
{
    auto& form = dynamic_cast<TaxData_MB_Tax&>(*m_form);
    if (code == kCaregiverLine) {
        for (auto* worksheet : {&form.fld_5840_dep1, &form.fld_5840_dep2, &form.fld_5840_dep3})
            pages.push_back(new WSCaregiverAmt_Dep(worksheet, &form, this));
    } else if (code == kDisabilityTransferLine) {
        // The pages receive the addresses of the form's own worksheets, in the order dep1, dep2,
        // dep3, and not copies of them.
        for (auto* worksheet : {&form.fld_5848_dep1, &form.fld_5848_dep2, &form.fld_5848_dep3})
            pages.push_back(new WS58480_DisabilityDepTransfer_tab1(worksheet, &form, this));
    }
    return static_cast<int>(pages.size());
}
