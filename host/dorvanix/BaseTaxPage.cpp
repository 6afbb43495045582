/*
 * Moves values between a page's widgets and the form's fields. Bind has the derived page fill the
 * maps, connects the boxes and shows the fields. After that, each change slot finds its sender's
 * field in a map and passes the new value to Store, which reports an edit if the value differs.
 * GetDataFromDoc goes the other way with the widgets' signals blocked, so showing a value is not
 * taken for editing. PutDataToDoc collects what is still being typed in the focused box.
 */
#include "dorvanix/BaseTaxPage.h"

#include "dorvanix/DoubleLineEdit.h"
#include "dorvanix/Fields.h"
#include "dorvanix/Refusal.h"
#include "dorvanix/StringLineEdit.h"
#include "dorvanix/StyledCheckBox.h"
#include "dorvanix/StyledDateEdit.h"
#include "dorvanix/WorksheetDialog.h"

#include <QButtonGroup>

#include <algorithm>

namespace {

void Show(QButtonGroup& group, const CIntField& field)
{
    // An exclusive group refuses to uncheck its last button.
    group.setExclusive(false);
    // A value that is no button's id, such as -1, leaves the whole group unchecked.
    for (QAbstractButton* button : group.buttons())
        button->setChecked(group.id(button) == field);
    group.setExclusive(true);
}

void Show(StringLineEdit& box, const CStringField& field)
{
    box.ShowValue(field.m_value.Text());
}

// Serves the pairs that the two overloads above do not fit; where both fit equally well, the
// compiler prefers the plain function.
template <class Widget, class Field>
void Show(Widget& widget, const Field& field)
{
    widget.ShowValue(field.m_value);
}

template <class Widget, class Field>
void ShowAll(const QHash<Widget*, Field*>& fields)
{
    for (auto entry = fields.begin(); entry != fields.end(); ++entry) {
        // Lives for one pass of the loop, so the widget can signal again once its value is shown.
        const QSignalBlocker notAnEdit(entry.key());
        Show(*entry.key(), *entry.value());
    }
}

} // namespace

BaseTaxPage::BaseTaxPage(int pageIndex, CTaxData_Form* form, QWidget* parent)
    : QWidget(parent), m_pageIndex(pageIndex), m_form(form)
{
    // A greyed label, such as a fixed rate, is still to be read.
    QPalette colours = palette();
    colours.setColor(QPalette::Disabled, QPalette::WindowText, Qt::darkGray);
    setPalette(colours);
}

BaseTaxPage::BaseTaxPage(const char* name, CTaxData_Form* form, QWidget* parent) : BaseTaxPage(0, form, parent)
{
    setObjectName(name);
}

void BaseTaxPage::Bind()
{
    // Has to come first: the loops below run over the maps, and GetDataFromDoc shows only what
    // they hold.
    InitFieldMaps();
    for (DoubleLineEdit* box : qAsConst(m_editFloatWidgets))
        connect(box, &DoubleLineEdit::worksheetRequested, this, &BaseTaxPage::ShowWorksheetEditDlg);
    for (StyledDateEdit* box : qAsConst(m_dateWidgets))
        connect(box, &StyledDateEdit::entryChecked, this, &BaseTaxPage::entryChecked);
    // Needs an entry in m_stringFields for each box, because the pointer looked up is used
    // unchecked.
    for (StringLineEdit* box : qAsConst(m_stringWidgets))
        box->setMaxLength(m_stringFields.value(box)->m_maxLength);
    GetDataFromDoc();
}

void BaseTaxPage::GetDataFromDoc()
{
    ShowAll(m_editFloatFields);
    ShowAll(m_calcFloatFields);
    ShowAll(m_boolFields);
    ShowAll(m_radioFields);
    ShowAll(m_dateFields);
    ShowAll(m_stringFields);
}

void BaseTaxPage::PutDataToDoc()
{
    if (auto* amount = qobject_cast<DoubleLineEdit*>(focusWidget()))
        TakeAmount(amount);
    else if (auto* text = qobject_cast<StringLineEdit*>(focusWidget()))
        TakeText(text);
    else if (auto* date = qobject_cast<StyledDateEdit*>(focusWidget()))
        date->TakeEntry();
    // Sent whichever widget had the focus, since the box may just have started or stopped showing
    // a refusal.
    emit entryChecked();
}

bool BaseTaxPage::CheckData()
{
    const auto refused = [](const QWidget* box) { return ShowsRefusal(*box); };
    return std::none_of(m_editFloatWidgets.cbegin(), m_editFloatWidgets.cend(), refused) &&
           std::none_of(m_dateWidgets.cbegin(), m_dateWidgets.cend(), refused);
}

void BaseTaxPage::ShowWorksheetEditDlg(int code)
{
    // Typing goes into its field before the worksheet opens, so that none is left pending behind
    // the dialog.
    PutDataToDoc();
    QString title = getWSDefaultTitle(code);
    // The page may replace the default title through the reference. Wizard pages are asked for
    // only when it returns no dialog.
    QDialog* dialog = getWorksheetEditDlg(code, 0, title);
    std::list<PpgWizardPage*> pages;
    if (!dialog && getWorksheetEditDlg(code, 0, title, pages) > 0)
        dialog = new WorksheetDialog(pages, this);
    if (!dialog)
        return;
    dialog->setWindowTitle(title);
    // QDialog::open returns at once, so the dialog outlives this function and has to delete itself
    // on closing.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, &BaseTaxPage::edited);
    dialog->open();
}

QString BaseTaxPage::getWSDefaultTitle(int code)
{
    return tr("Worksheet for line %1").arg(code);
}

// Like the slots below, this learns which widget changed from sender(), so it works only through a
// signal connection and not as a direct call.
void BaseTaxPage::onFloatEditFinished()
{
    TakeAmount(qobject_cast<DoubleLineEdit*>(sender()));
    emit entryChecked();
}

void BaseTaxPage::onStringEditFinished()
{
    TakeText(qobject_cast<StringLineEdit*>(sender()));
}

void BaseTaxPage::onBoolChanged(int state)
{
    // Only Qt::Checked gives 1; a partly checked state would be stored as 0.
    Store(*m_boolFields.value(qobject_cast<StyledCheckBox*>(sender())), int{state == Qt::Checked});
}

void BaseTaxPage::onDateChanged(const QDate&)
{
    auto* box = qobject_cast<StyledDateEdit*>(sender());
    Store(*m_dateFields.value(box), box->Value());
}

void BaseTaxPage::onRadioIdClicked(int id)
{
    Store(*m_radioFields.value(qobject_cast<QButtonGroup*>(sender())), id);
}

void BaseTaxPage::TakeAmount(DoubleLineEdit* box)
{
    // An untouched box and a refused text both give nothing, and the field then keeps its value.
    if (const std::optional<double> entry = box->TakeEntry())
        Store(*m_editFloatFields.value(box), *entry);
}

void BaseTaxPage::TakeText(StringLineEdit* box)
{
    if (const std::optional<QString> entry = box->TakeEntry())
        Store(*m_stringFields.value(box), CString(*entry));
}

template <class Field, class Value>
void BaseTaxPage::Store(Field& field, const Value& value)
{
    // Leaving a box whose amount comes out the same ends here, so it does not count as an edit.
    if (field.m_value == value)
        return;
    field = value;
    emit edited();
}
