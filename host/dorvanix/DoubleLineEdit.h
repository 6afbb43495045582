#pragma once

#include <QLineEdit>

#include <optional>

// The box of an amount, a count or a rate. It reads and writes numbers the same way under every system locale.
class DoubleLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit DoubleLineEdit(QWidget* parent = nullptr);

    // Nothing for a text that is not an amount; a blank is 0.
    static std::optional<double> Parse(const QString& text);
    static QString Format(double value, int decimals);

    // Leaves a refused text in the box, to be corrected, for as long as the value stays the same.
    void ShowValue(double value);
    // The amount typed since the value was shown. Nothing when there is none, or when the text is refused.
    std::optional<double> TakeEntry();

    // Gives the box a button that, like F2, asks for the worksheet.
    void SetWorksheetCode(int code);
    int WorksheetCode() const { return m_worksheetCode; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    int m_decimals = 2;

signals:
    void worksheetRequested(int code);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void DiscardEntry();
    bool IsCount() const { return m_decimals == 0; }
    bool HasEntry() const { return isModified() || text() != m_shownText; }

    double m_value = 0;
    QString m_shownText;
    int m_worksheetCode = 0;
};
