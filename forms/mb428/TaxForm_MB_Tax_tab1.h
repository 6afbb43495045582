#pragma once

#include "forms/common/FormPage.h"
#include "ui_TaxForm_MB_Tax_tab1.h"

// Form MB428, page 1: Part A and the start of Part B, lines 1 to 29.
class TaxForm_MB_Tax_tab1 : public FormPage<Ui_TaxForm_MB_Tax_tab1>
{
    Q_OBJECT

public:
    using FormPage::FormPage;

    void InitFieldMaps() override;
    QDialog* getWorksheetEditDlg(int code, long, QString&) override;
    int getWorksheetEditDlg(int code, long, QString&, std::list<PpgWizardPage*>& pages) override;
};
