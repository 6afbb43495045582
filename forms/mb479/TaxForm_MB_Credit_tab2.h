#pragma once

#include "forms/common/FormPage.h"
#include "ui_TaxForm_MB_Credit_tab2.h"

// Form MB479, lines 20 to 30: the education property tax credit.
class TaxForm_MB_Credit_tab2 : public FormPage<Ui_TaxForm_MB_Credit_tab2>
{
    Q_OBJECT

public:
    using FormPage::FormPage;

    void InitFieldMaps() override;
};
