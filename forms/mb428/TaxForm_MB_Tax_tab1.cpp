/*
 * Ties the widgets of the first MB428 page to the fields of the form's data object and opens the
 * worksheets behind two of its lines. InitFieldMaps gives those two widgets their codes, and the
 * two getWorksheetEditDlg overloads compare the code they receive with the same constants. The age
 * amount has a single worksheet and gets a dialog; the infirm dependants have three and get a
 * wizard page for each.
 */
#include "forms/mb428/TaxForm_MB_Tax_tab1.h"

#include "dorvanix/WorksheetViews.h"
#include "forms/common/PageBinder.h"
#include "forms/mb428/TaxData_MB_Tax.h"

namespace {

// The codes of the lines that open a worksheet.
constexpr int kAgeAmountLine = 58080;
constexpr int kInfirmDependantsLine = 58200;

} // namespace

void TaxForm_MB_Tax_tab1::InitFieldMaps()
{
    // A cast to a reference throws std::bad_cast when m_form is another form's data, so a wrongly
    // attached page stops here instead of binding to the wrong fields.
    auto& form = dynamic_cast<TaxData_MB_Tax&>(*m_form);
    m_ui->fld_age_amount->SetWorksheetCode(kAgeAmountLine);
    m_ui->fld_infirmdep_amount->SetWorksheetCode(kInfirmDependantsLine);

    PageBinder bind(*this);
    bind.Editable(m_ui->fld_t1_260, form.fld_t1_260);
    bind.Editable(m_ui->fld_t1_260_1, form.fld_t1_260_1);
    bind.Editable(m_ui->fld_basic_inc, form.fld_basic_inc);
    bind.Editable(m_ui->fld_margin_inc, form.fld_margin_inc);
    bind.Editable(m_ui->fld_rate, form.fld_rate, kRateDecimals);
    bind.Editable(m_ui->fld_margin_tax, form.fld_margin_tax);
    bind.Editable(m_ui->fld_base_tax, form.fld_base_tax);
    bind.Editable(m_ui->fld_tax_inc_tax, form.fld_tax_inc_tax);
    bind.Calculated(m_ui->fld_base_amount, form.fld_base_amount);
    bind.Editable(m_ui->fld_age_amount, form.fld_age_amount);
    bind.Calculated(m_ui->fld_spouse_base_amt, form.fld_spouse_base_amt);
    bind.Editable(m_ui->fld_Spouse236FromT1, form.fld_Spouse236FromT1);
    bind.Calculated(m_ui->fld_spouse_amount, form.fld_spouse_amount);
    // A second widget on the same field: both places show one stored value, so there is no copy to
    // keep in step.
    bind.Calculated(m_ui->fld_spouse_amount_1, form.fld_spouse_amount);
    bind.Calculated(m_ui->fld_dep_base_amt, form.fld_dep_base_amt);
    bind.Calculated(m_ui->fld_Dep236FromT1, form.fld_Dep236FromT1);
    bind.Editable(m_ui->fld_dep_amount, form.fld_dep_amount);
    bind.Calculated(m_ui->fld_dep_amount_1, form.fld_dep_amount);
    bind.Editable(m_ui->fld_infirmdep_amount, form.fld_infirmdep_amount);
    bind.Calculated(m_ui->fld_after_58200, form.fld_after_58200);
    bind.Editable(m_ui->fld_cpp_emp, form.fld_cpp_emp);
    bind.Editable(m_ui->fld_cpp_self, form.fld_cpp_self);
    bind.Editable(m_ui->fld_ei, form.fld_ei);
    bind.Editable(m_ui->fld_5829, form.fld_5829);
    bind.Editable(m_ui->fld_5830, form.fld_5830);
    bind.Editable(m_ui->fld_5845, form.fld_5845);
    bind.Editable(m_ui->fld_5839, form.fld_5839);
    bind.Editable(m_ui->fld_5841, form.fld_5841);
    bind.Calculated(m_ui->fld_adoption, form.fld_adoption);
    bind.Calculated(m_ui->fld_after_58330, form.fld_after_58330);
    bind.Calculated(m_ui->fld_after_58330_1, form.fld_after_58330);
    bind.Calculated(m_ui->fld_b4_58360, form.fld_b4_58360);
}

QDialog* TaxForm_MB_Tax_tab1::getWorksheetEditDlg(int code, long, QString&)
{
    auto& form = dynamic_cast<TaxData_MB_Tax&>(*m_form);
    if (code == kAgeAmountLine)
        return new WSAgeAmount_tab1(&form.fld_5808, &form, this);
    // The infirm dependants' code ends here too, because its three worksheets are served by the
    // overload below.
    return nullptr;
}

int TaxForm_MB_Tax_tab1::getWorksheetEditDlg(int code, long, QString&, std::list<PpgWizardPage*>& pages)
{
    auto& form = dynamic_cast<TaxData_MB_Tax&>(*m_form);
    if (code == kInfirmDependantsLine) {
        for (auto* worksheet : {&form.fld_5820_dep1, &form.fld_5820_dep2, &form.fld_5820_dep3})
            pages.push_back(new WSInfirmDepAmt_Dep(worksheet, &form, this));
    }
    return static_cast<int>(pages.size());
}
