/*
 * Connects the MB428-A page to TaxData_MB_428A, from the benefit lines down to the chart of
 * children. InitFieldMaps hands each widget and its field to a PageBinder, and the kind of binding
 * suits the field: amount, count, tick, text or date. The calculation itself stays in the data
 * class, which this page reaches through m_form.
 */
#include "forms/schedules/TaxForm_MB_428A_tab1.h"

#include "forms/common/PageBinder.h"
#include "forms/schedules/TaxData_MB_428A.h"

void TaxForm_MB_428A_tab1::InitFieldMaps()
{
    // The page works only with this data class; any other type makes the cast throw std::bad_cast.
    auto& form = dynamic_cast<TaxData_MB_428A&>(*m_form);
    PageBinder bind(*this);
    bind.Calculated(m_ui->fld_basic_reduction, form.fld_basic_reduction);
    bind.Editable(m_ui->fld_spouse_reduction, form.fld_spouse_reduction);
    bind.Editable(m_ui->fld_dep_reduction, form.fld_dep_reduction);
    bind.Editable(m_ui->fld_age_reduction, form.fld_age_reduction);
    bind.Editable(m_ui->fld_60700, form.fld_60700);
    bind.Editable(m_ui->fld_60710, form.fld_60710);
    bind.Editable(m_ui->fld_60720, form.fld_60720, kCountDecimals);
    bind.Calculated(m_ui->fld_60720_credit, form.fld_60720_credit);
    bind.CheckBox(m_ui->fld_60740_overwrite, form.fld_60740_overwrite);
    bind.Editable(m_ui->fld_60740, form.fld_60740, kCountDecimals);
    bind.Calculated(m_ui->fld_60740_credit, form.fld_60740_credit);
    bind.CheckBox(m_ui->fld_60760_overwrite, form.fld_60760_overwrite);
    bind.Editable(m_ui->fld_60760, form.fld_60760, kCountDecimals);
    bind.Calculated(m_ui->fld_60760_credit, form.fld_60760_credit);
    bind.Calculated(m_ui->fld_beforeline236, form.fld_beforeline236);
    // Net income is an input here; nine percent of it, prorated, becomes the calculated reduction
    // bound next.
    bind.Editable(m_ui->fld_t1_236, form.fld_t1_236);
    bind.Calculated(m_ui->fld_b4_familyreduction, form.fld_b4_familyreduction);
    bind.Calculated(m_ui->fld_familyreduction, form.fld_familyreduction);
    // Five rows of four fields follow, with dates bound through Date and the rest as text. Keep
    // the row numbers of widget and field equal: a mix-up would put one child's details in
    // another's row, and no total would reveal it.
    bind.Text(m_ui->fld_childname_1, form.fld_childname_1);
    bind.Text(m_ui->fld_relation_1, form.fld_relation_1);
    bind.Date(m_ui->fld_date_1, form.fld_date_1);
    bind.Text(m_ui->fld_sin_1, form.fld_sin_1);
    bind.Text(m_ui->fld_childname_2, form.fld_childname_2);
    bind.Text(m_ui->fld_relation_2, form.fld_relation_2);
    bind.Date(m_ui->fld_date_2, form.fld_date_2);
    bind.Text(m_ui->fld_sin_2, form.fld_sin_2);
    bind.Text(m_ui->fld_childname_3, form.fld_childname_3);
    bind.Text(m_ui->fld_relation_3, form.fld_relation_3);
    bind.Date(m_ui->fld_date_3, form.fld_date_3);
    bind.Text(m_ui->fld_sin_3, form.fld_sin_3);
    bind.Text(m_ui->fld_childname_4, form.fld_childname_4);
    bind.Text(m_ui->fld_relation_4, form.fld_relation_4);
    bind.Date(m_ui->fld_date_4, form.fld_date_4);
    bind.Text(m_ui->fld_sin_4, form.fld_sin_4);
    bind.Text(m_ui->fld_childname_5, form.fld_childname_5);
    bind.Text(m_ui->fld_relation_5, form.fld_relation_5);
    bind.Date(m_ui->fld_date_5, form.fld_date_5);
    bind.Text(m_ui->fld_sin_5, form.fld_sin_5);
}
