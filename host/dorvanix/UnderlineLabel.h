#pragma once

#include <QLabel>

// A line's text, with the rule that leads the eye to its amount.
class UnderlineLabel : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;
};
