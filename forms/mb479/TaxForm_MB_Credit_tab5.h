#pragma once

#include "forms/common/FormPage.h"
#include "ui_TaxForm_MB_Credit_tab5.h"

// Form MB479, lines 60 to 84: the other tax credits and the total of the Manitoba credits.
class TaxForm_MB_Credit_tab5 : public FormPage<Ui_TaxForm_MB_Credit_tab5>
{
    Q_OBJECT

public:
    using FormPage::FormPage;

    void InitFieldMaps() override;
};
