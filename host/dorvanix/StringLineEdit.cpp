#include "dorvanix/StringLineEdit.h"

#include <QKeyEvent>

void StringLineEdit::ShowValue(const QString& value)
{
    if (value != text()) {
        setText(value);
        setCursorPosition(0);
    }
    m_shownText = text();
}

std::optional<QString> StringLineEdit::TakeEntry()
{
    if (text() == m_shownText)
        return std::nullopt;
    m_shownText = text();
    return m_shownText;
}

// Narrower than Qt's default, so that a box for a year does not widen a column of amounts.
QSize StringLineEdit::sizeHint() const
{
    return {fontMetrics().horizontalAdvance("999 999 999 "), QLineEdit::sizeHint().height()};
}

void StringLineEdit::keyPressEvent(QKeyEvent* event)
{
    QLineEdit::keyPressEvent(event);
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        FinishPartlyFilledMask();
}

void StringLineEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    FinishPartlyFilledMask();
}

// Qt withholds the signal until every place of an input mask is filled. Here a mask only limits what can be typed.
void StringLineEdit::FinishPartlyFilledMask()
{
    if (!hasAcceptableInput())
        emit editingFinished();
}

// An input mask pads the text with blanks. A click beyond them would leave no room to type.
void StringLineEdit::mousePressEvent(QMouseEvent* event)
{
    QLineEdit::mousePressEvent(event);
    if (cursorPosition() > text().size())
        setCursorPosition(text().size());
}
