#pragma once

#include "forms/common/FormPage.h"
#include "ui_TaxForm_MB_Credit_tab1.h"

// Form MB479, lines 1 to 19: family income and the personal tax credit.
class TaxForm_MB_Credit_tab1 : public FormPage<Ui_TaxForm_MB_Credit_tab1>
{
    Q_OBJECT

public:
    using FormPage::FormPage;

    void InitFieldMaps() override;
};
