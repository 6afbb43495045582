#pragma once

#include "forms/common/FormPage.h"
#include "ui_TaxForm_MB_Tax_tab3.h"

// Form MB428, page 3: Part C, lines 55 to 79.
class TaxForm_MB_Tax_tab3 : public FormPage<Ui_TaxForm_MB_Tax_tab3>
{
    Q_OBJECT

public:
    using FormPage::FormPage;

    void InitFieldMaps() override;
};
