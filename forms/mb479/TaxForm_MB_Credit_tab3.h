#pragma once

#include "forms/common/FormPage.h"
#include "ui_TaxForm_MB_Credit_tab3.h"

// Form MB479, lines 31 to 41: the seniors' school tax rebate.
class TaxForm_MB_Credit_tab3 : public FormPage<Ui_TaxForm_MB_Credit_tab3>
{
    Q_OBJECT

public:
    using FormPage::FormPage;

    void InitFieldMaps() override;
};
