/*
 * Keeps the refused state in the box's own tool tip, so a reason must not be empty and a box's
 * other tool tip would count as a refusal.
 */
#include "dorvanix/Refusal.h"

#include <QWidget>

void ShowRefusal(QWidget& box, const QString& reason)
{
    box.setStyleSheet("QLineEdit, QDateEdit { background: #ffd0d0; color: #900000 }");
    box.setToolTip(reason);
}

void ClearRefusal(QWidget& box)
{
    if (!ShowsRefusal(box))
        return;
    box.setStyleSheet({});
    box.setToolTip({});
}

bool ShowsRefusal(const QWidget& box)
{
    return !box.toolTip().isEmpty();
}
