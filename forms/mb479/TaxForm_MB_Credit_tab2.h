#pragma once

#include "forms/common/FormPage.h"
#include "ui_TaxForm_MB_Credit_tab2.h"

// Draft.
class TaxForm_MB_Credit_tab2 : public FormPage<Ui_TaxForm_MB_Credit_tab2>
{
    Q_OBJECT

public:
    using FormPage::FormPage;

    void InitFieldMaps() override;
};
