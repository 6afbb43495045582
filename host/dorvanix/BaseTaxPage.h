#pragma once

#include <QHash>
#include <QWidget>

#include <list>

class CBoolField;
class CDateField;
class CFloatField;
class CIntField;
class CStringField;
class CTaxData_Form;
class DoubleLineEdit;
class PpgWizardPage;
class QButtonGroup;
class QDialog;
class StringLineEdit;
class StyledCheckBox;
class StyledDateEdit;

// The base of every page. A page fills the maps; the base moves values between the widgets and the fields in them.
class BaseTaxPage : public QWidget
{
    Q_OBJECT

public:
    BaseTaxPage(int pageIndex, CTaxData_Form* form, QWidget* parent);
    BaseTaxPage(const char* name, CTaxData_Form* form, QWidget* parent);

    // Makes a new page ready for use: InitFieldMaps, then what the host adds to the bound widgets.
    void Bind();

    // The virtual operations stand in slot order; 0 or null means "not handled".
    virtual void onFocussed() {}
    // Shows the fields' values. This never counts as an edit.
    virtual void GetDataFromDoc();
    // Takes the entry that is being typed.
    virtual void PutDataToDoc();
    virtual int AutoDataCorrection() { return 0; }
    virtual QString getTooltip() { return {}; }
    // False while a box shows a refused entry.
    virtual bool CheckData();
    virtual int CalcFormData() { return 0; }
    virtual void InitFieldMaps() = 0;
    virtual void ShowWorksheetEditDlg(int code);
    virtual QString getWSDefaultTitle(int code);
    // A line has either one dialog or a wizard page per dependant. The caller owns what these two create.
    virtual QDialog* getWorksheetEditDlg(int /*code*/, long, QString& /*title*/) { return nullptr; }
    virtual int getWorksheetEditDlg(int /*code*/, long, QString& /*title*/, std::list<PpgWizardPage*>& pages)
    {
        return static_cast<int>(pages.size());
    }

    const int m_pageIndex;
    CTaxData_Form* const m_form;

    // For each kind of widget: object name to widget, and widget to field.
    QHash<QString, DoubleLineEdit*> m_editFloatWidgets;
    QHash<DoubleLineEdit*, CFloatField*> m_editFloatFields;
    QHash<QString, DoubleLineEdit*> m_calcFloatWidgets;
    QHash<DoubleLineEdit*, CFloatField*> m_calcFloatFields;
    QHash<QString, StyledCheckBox*> m_boolWidgets;
    QHash<StyledCheckBox*, CBoolField*> m_boolFields;
    QHash<QString, QButtonGroup*> m_radioWidgets;
    QHash<QButtonGroup*, CIntField*> m_radioFields;
    QHash<QString, StyledDateEdit*> m_dateWidgets;
    QHash<StyledDateEdit*, CDateField*> m_dateFields;
    QHash<QString, StringLineEdit*> m_stringWidgets;
    QHash<StringLineEdit*, CStringField*> m_stringFields;

signals:
    // The user has changed a field or a worksheet of the form.
    void edited();
    // What CheckData answers may have changed.
    void entryChecked();

protected slots:
    void onFloatEditFinished();
    void onStringEditFinished();
    void onBoolChanged(int state);
    void onDateChanged(const QDate&);
    void onRadioIdClicked(int id);

private:
    void TakeAmount(DoubleLineEdit* box);
    void TakeText(StringLineEdit* box);

    template <class Field, class Value>
    void Store(Field& field, const Value& value);
};
