/*
 * Declares the schedule's page, whose one override links widgets to form data.
 */
#pragma once

#include "forms/common/FormPage.h"
#include "ui_TaxForm_MB_Sch2_tab1.h"

// Schedule MB(S2).
class TaxForm_MB_Sch2_tab1 : public FormPage<Ui_TaxForm_MB_Sch2_tab1>
{
    Q_OBJECT

public:
    using FormPage::FormPage;

    void InitFieldMaps() override;
};
