/*
 * Turns typed text into a number and back, keeping the last accepted value in m_value beside the
 * text on show. Text counts as an entry if the user modified it or it differs from m_shownText.
 * When ShowValue brings a new value or TakeEntry accepts one, DiscardEntry rewrites the text from
 * m_value. A refused text stays in the box with its reason, and m_value keeps the former amount.
 */
#include "dorvanix/DoubleLineEdit.h"

#include "dorvanix/Archive.h"
#include "dorvanix/Refusal.h"

#include <QAction>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QStyle>

#include <cmath>

namespace {

constexpr int kFrameWidth = 12;
constexpr int kWorksheetButtonWidth = 26;

} // namespace

DoubleLineEdit::DoubleLineEdit(QWidget* parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);

    // A calculated amount is there to be read: only its background says that it is disabled.
    QPalette colours = palette();
    colours.setColor(QPalette::Disabled, QPalette::Text, colours.color(QPalette::Active, QPalette::Text));
    setPalette(colours);
}

std::optional<double> DoubleLineEdit::Parse(const QString& text)
{
    // A comma is only ever a thousands separator: "12,5" and "0,125" are refused rather than read as 125.
    static const QRegularExpression amount(
        R"(^(-?\$?|\$-)(([1-9][0-9]{0,2}(,[0-9]{3})+|[0-9]+)(\.[0-9]*)?|\.[0-9]+)$)");

    QString number = text.trimmed();
    if (number.isEmpty())
        return 0.0;
    // "-$5", "$-5", "1,234." and ".5" match; "+5" and "1,23" do not.
    if (!amount.match(number).hasMatch())
        return std::nullopt;
    bool converted = false;
    const double value = number.remove('$').remove(',').toDouble(&converted);
    // The limit is Archive's, so no accepted entry reaches a magnitude that saved data rules out.
    if (!converted || std::abs(value) >= kNumberLimit)
        return std::nullopt;
    return value;
}

QString DoubleLineEdit::Format(double value, int decimals)
{
    static const QLocale grouped(QLocale::English, QLocale::Canada);
    // Half a cent rounds away from zero, as on paper, even where it is held as 0.004999...
    const double nudged = value + std::copysign(1e-8, value);
    // Keeps a minus sign off zero: -0.004 with two decimals gives about 0.4, which is below 0.5,
    // so it is shown as 0.00 and not -0.00.
    const bool roundsToZero = std::abs(nudged) * std::pow(10, decimals) < 0.5;
    return grouped.toString(roundsToZero ? 0.0 : nudged, 'f', decimals);
}

void DoubleLineEdit::ShowValue(double value)
{
    // With the value unchanged, a refused text or a box without an entry is left alone. Typing
    // that has not been taken yet is replaced.
    if (value == m_value && (ShowsRefusal(*this) || !HasEntry()))
        return;
    m_value = value;
    DiscardEntry();
}

std::optional<double> DoubleLineEdit::TakeEntry()
{
    if (!HasEntry()) {
        ClearRefusal(*this); // the refused text may have been undone
        return std::nullopt;
    }
    const std::optional<double> entry = Parse(text());
    // A count accepts 2.0 but refuses 2.5, although both are amounts.
    if (!entry || (IsCount() && *entry != std::trunc(*entry))) {
        const QString reason = IsCount()
                                   ? tr("Not a whole number, so the line keeps %1. Type it like 2, or press Esc.")
                                   : tr("Not an amount, so the line keeps %1. Type it like 1,234.56, or press Esc.");
        ShowRefusal(*this, reason.arg(Format(m_value, m_decimals)));
        return std::nullopt;
    }
    // Set before DiscardEntry, which writes the text from it: a typed 1234.5 comes back as
    // 1,234.50.
    m_value = *entry;
    DiscardEntry();
    return entry;
}

void DoubleLineEdit::SetWorksheetCode(int code)
{
    // The button is added once. Its handler reads m_worksheetCode when clicked, so a later code
    // takes effect without a second button.
    if (!m_worksheetCode) {
        QAction* open = addAction(style()->standardIcon(QStyle::SP_FileDialogDetailedView), LeadingPosition);
        open->setToolTip(tr("Open the worksheet (F2)"));
        connect(open, &QAction::triggered, this, [this] { emit worksheetRequested(m_worksheetCode); });
    }
    m_worksheetCode = code;
    updateGeometry();
}

QSize DoubleLineEdit::sizeHint() const
{
    const int textWidth = fontMetrics().horizontalAdvance(IsCount() ? "9,999" : "-9,999,999.99");
    return {textWidth + kFrameWidth + (m_worksheetCode ? kWorksheetButtonWidth : 0), QLineEdit::sizeHint().height()};
}

void DoubleLineEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F2 && m_worksheetCode) {
        emit worksheetRequested(m_worksheetCode);
    } else if (event->key() == Qt::Key_Escape && (HasEntry() || ShowsRefusal(*this)) &&
               !window()->isModal()) { // in a dialog, Esc cancels
        // Discarding comes before the signal, so a listener that calls TakeEntry finds nothing to
        // store but can see that the refusal is gone.
        DiscardEntry();
        emit editingFinished();
    } else {
        QLineEdit::keyPressEvent(event);
    }
}

void DoubleLineEdit::DiscardEntry()
{
    // Zero is shown as a blank, which Parse reads as 0 again.
    m_shownText = m_value == 0 ? QString() : Format(m_value, m_decimals);
    // QLineEdit::setText also clears the modified flag, which HasEntry relies on.
    setText(m_shownText);
    ClearRefusal(*this);
}
