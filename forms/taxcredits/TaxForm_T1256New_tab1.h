/*
 * Declares the Qt page whose controls InitFieldMaps links to the form's data.
 */
#pragma once

#include "forms/common/FormPage.h"
#include "ui_TaxForm_T1256New_tab1.h"

// Form T1256.
class TaxForm_T1256New_tab1 : public FormPage<Ui_TaxForm_T1256New_tab1>
{
    Q_OBJECT

public:
    using FormPage::FormPage;

    void InitFieldMaps() override;
};
