#pragma once

#include "forms/common/FormPage.h"
#include "ui_TaxForm_MB_428A_tab1.h"

// Form MB428-A, with its chart of dependent children.
class TaxForm_MB_428A_tab1 : public FormPage<Ui_TaxForm_MB_428A_tab1>
{
    Q_OBJECT

public:
    using FormPage::FormPage;

    void InitFieldMaps() override;
};
