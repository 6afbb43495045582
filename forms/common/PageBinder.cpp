#include "forms/common/PageBinder.h"

#include "dorvanix/DoubleLineEdit.h"
#include "dorvanix/StringLineEdit.h"
#include "dorvanix/StyledCheckBox.h"
#include "dorvanix/StyledDateEdit.h"

#include <QButtonGroup>

namespace {

template <class Widget, class Field>
void Enter(QHash<QString, Widget*>& widgets, QHash<Widget*, Field*>& fields, Widget* widget, Field& field)
{
    widgets.insert(widget->objectName(), widget);
    fields.insert(widget, &field);
}

} // namespace

void PageBinder::Editable(DoubleLineEdit* widget, CFloatField& field)
{
    Enter(m_page.m_editFloatWidgets, m_page.m_editFloatFields, widget, field);
    QObject::connect(widget, SIGNAL(editingFinished()), &m_page, SLOT(onFloatEditFinished()));
}

void PageBinder::Editable(DoubleLineEdit* widget, CFloatField& field, int decimals)
{
    widget->m_decimals = decimals;
    Editable(widget, field);
}

void PageBinder::Calculated(DoubleLineEdit* widget, CFloatField& field)
{
    Enter(m_page.m_calcFloatWidgets, m_page.m_calcFloatFields, widget, field);
}

void PageBinder::Calculated(DoubleLineEdit* widget, CFloatField& field, int decimals)
{
    widget->m_decimals = decimals;
    Calculated(widget, field);
}

void PageBinder::CheckBox(StyledCheckBox* widget, CBoolField& field)
{
    Enter(m_page.m_boolWidgets, m_page.m_boolFields, widget, field);
    widget->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(widget, SIGNAL(stateChanged(int)), &m_page, SLOT(onBoolChanged(int)));
}

void PageBinder::Text(StringLineEdit* widget, CStringField& field)
{
    Enter(m_page.m_stringWidgets, m_page.m_stringFields, widget, field);
    QObject::connect(widget, SIGNAL(editingFinished()), &m_page, SLOT(onStringEditFinished()));
}

void PageBinder::Date(StyledDateEdit* widget, CDateField& field)
{
    Enter(m_page.m_dateWidgets, m_page.m_dateFields, widget, field);
    widget->setCalendarPopup(true);
    QObject::connect(widget, SIGNAL(dateChanged(const QDate&)), &m_page, SLOT(onDateChanged(const QDate&)));
}

void PageBinder::Choice(QButtonGroup* group, CIntField& field, std::initializer_list<QAbstractButton*> buttons)
{
    Enter(m_page.m_radioWidgets, m_page.m_radioFields, group, field);
    QObject::connect(group, SIGNAL(buttonClicked(int)), &m_page, SLOT(onRadioIdClicked(int)));
    int id = 0;
    for (QAbstractButton* button : buttons)
        group->setId(button, id++);
}
