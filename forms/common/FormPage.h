#pragma once

#include "dorvanix/BaseTaxPage.h"

#include <memory>

// A page built from a Designer layout. What is left to each page is its InitFieldMaps.
template <class Ui>
class FormPage : public BaseTaxPage
{
public:
    FormPage(int pageIndex, CTaxData_Form* form, QWidget* parent) : BaseTaxPage(pageIndex, form, parent)
    {
        m_ui->setupUi(this);
    }

    FormPage(const char* name, CTaxData_Form* form, QWidget* parent) : BaseTaxPage(name, form, parent)
    {
        m_ui->setupUi(this);
    }

protected:
    const std::unique_ptr<Ui> m_ui = std::make_unique<Ui>();
};

// A form's getUIPages: appends its pages, numbered from 1.
template <class... Pages>
int AppendPages(std::list<BaseTaxPage*>& pages, CTaxData_Form* form, QWidget* parent)
{
    int pageIndex = 0;
    (pages.push_back(new Pages(++pageIndex, form, parent)), ...);
    return 1;
}
