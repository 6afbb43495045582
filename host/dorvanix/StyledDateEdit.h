#pragma once

#include <QDateEdit>

// A date box that can be blank. The date is typed as free text and taken as a whole, or picked from the calendar.
class StyledDateEdit : public QDateEdit
{
    Q_OBJECT

public:
    explicit StyledDateEdit(QWidget* parent = nullptr);

    // An invalid date stands for none.
    QDate Value() const { return date() == minimumDate() ? QDate() : date(); }
    void ShowValue(const QDate& value);
    // Takes the text being typed, which emits dateChanged if it is another date, or refuses it.
    void TakeEntry();

signals:
    // A refusal may have come or gone.
    void entryChecked();

protected:
    QValidator::State validate(QString&, int&) const override { return QValidator::Acceptable; }
    QDateTime dateTimeFromText(const QString&) const override { return dateTime(); }
    StepEnabled stepEnabled() const override { return StepNone; }
    bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }

    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QDate Parse(const QString& text) const;
};
