#pragma once

#include "dorvanix/BaseTaxPage.h"

class QAbstractButton;

constexpr int kCountDecimals = 0;
constexpr int kRateDecimals = 4;

// Enters a page's widgets and their fields in the page's maps and connects those that can be edited.
class PageBinder
{
public:
    explicit PageBinder(BaseTaxPage& page) : m_page(page) {}

    void Editable(DoubleLineEdit* widget, CFloatField& field);
    void Editable(DoubleLineEdit* widget, CFloatField& field, int decimals);
    // Also for the second widget of a field, whether or not the first can be edited.
    void Calculated(DoubleLineEdit* widget, CFloatField& field);
    void Calculated(DoubleLineEdit* widget, CFloatField& field, int decimals);
    void CheckBox(StyledCheckBox* widget, CBoolField& field);
    void Text(StringLineEdit* widget, CStringField& field);
    void Date(StyledDateEdit* widget, CDateField& field);
    // The buttons get the ids 0, 1, 2, ... in the order given.
    void Choice(QButtonGroup* group, CIntField& field, std::initializer_list<QAbstractButton*> buttons);

private:
    BaseTaxPage& m_page;
};
