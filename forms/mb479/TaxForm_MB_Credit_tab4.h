#pragma once

#include "forms/common/FormPage.h"
#include "ui_TaxForm_MB_Credit_tab4.h"

// Form MB479, lines 42 to 59: the school tax credit for homeowners, rent assist and social assistance.
class TaxForm_MB_Credit_tab4 : public FormPage<Ui_TaxForm_MB_Credit_tab4>
{
    Q_OBJECT

public:
    using FormPage::FormPage;

    void InitFieldMaps() override;
};
