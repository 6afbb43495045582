#include "dorvanix/StyledDateEdit.h"

#include "dorvanix/Refusal.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLineEdit>

StyledDateEdit::StyledDateEdit(QWidget* parent) : QDateEdit(parent)
{
    // The minimum date stands for none and shows as the special text.
    setSpecialValueText(" ");
    setDate(minimumDate());
    setFocusPolicy(Qt::StrongFocus);

    // Qt would edit year, month and day one by one, and a blank box has none of them.
    lineEdit()->disconnect(this);
}

void StyledDateEdit::ShowValue(const QDate& value)
{
    if (value != Value())
        setDate(value.isValid() ? value : minimumDate());
}

void StyledDateEdit::TakeEntry()
{
    if (!lineEdit()->isModified())
        return;
    lineEdit()->setModified(false);
    const QDate entry = Parse(text().trimmed());
    if (entry.isValid())
        ClearRefusal(*this);
    else
        ShowRefusal(*this, tr("Not a date, so the box keeps what it had. Type it like 2020/12/31."));
    setDate(entry.isValid() ? entry : date());
    emit entryChecked();
}

QDate StyledDateEdit::Parse(const QString& text) const
{
    if (text.isEmpty())
        return minimumDate();
    for (const char* format : {"yyyy/M/d", "yyyy-M-d", "yyyyMMdd"}) {
        const QDate date = QDate::fromString(text, format);
        if (date > minimumDate())
            return date;
    }
    return {};
}

void StyledDateEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        TakeEntry();
    else
        lineEdit()->event(event);
}

void StyledDateEdit::focusInEvent(QFocusEvent* event)
{
    // Going back to the box drops a refused entry; coming back to the window does not.
    if (ShowsRefusal(*this) && event->reason() != Qt::ActiveWindowFocusReason) {
        ClearRefusal(*this);
        emit entryChecked();
    }
    QDateEdit::focusInEvent(event);
    lineEdit()->selectAll();
}

void StyledDateEdit::focusOutEvent(QFocusEvent* event)
{
    TakeEntry();
    QDateEdit::focusOutEvent(event);
}

void StyledDateEdit::mousePressEvent(QMouseEvent* event)
{
    TakeEntry();
    QDateEdit::mousePressEvent(event);
    if (!calendarPopup())
        return;
    // Qt would take each day that is passed over in the calendar, and Esc would not bring the old one back.
    disconnect(calendarWidget(), &QCalendarWidget::selectionChanged, calendarWidget()->parent(), nullptr);
    // The calendar of a blank box opens on today, not on the minimum date.
    if (!Value().isValid())
        calendarWidget()->setSelectedDate(QDate::currentDate());
}

void StyledDateEdit::wheelEvent(QWheelEvent* event)
{
    event->ignore(); // the page scrolls instead
}
