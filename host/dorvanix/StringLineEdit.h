#pragma once

#include <QLineEdit>

#include <optional>

class StringLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

    void ShowValue(const QString& value);
    // The text typed since the value was shown, if any. A value that the box can show only in part is no entry.
    std::optional<QString> TakeEntry();

    QSize sizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void FinishPartlyFilledMask();

    QString m_shownText;
};
