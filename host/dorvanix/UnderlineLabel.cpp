/*
 * Paints the label as usual, then draws a line along its bottom edge.
 */
#include "dorvanix/UnderlineLabel.h"

#include <QPainter>

void UnderlineLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(rect().bottomLeft(), rect().bottomRight());
}
