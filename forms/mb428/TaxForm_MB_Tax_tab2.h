#pragma once

#include "forms/common/FormPage.h"
#include "ui_TaxForm_MB_Tax_tab2.h"

// Form MB428, page 2: the rest of Part B, lines 30 to 54.
class TaxForm_MB_Tax_tab2 : public FormPage<Ui_TaxForm_MB_Tax_tab2>
{
    Q_OBJECT

public:
    using FormPage::FormPage;

    void InitFieldMaps() override;
    QDialog* getWorksheetEditDlg(int code, long, QString&) override;
    int getWorksheetEditDlg(int code, long, QString&, std::list<PpgWizardPage*>& pages) override;
};
