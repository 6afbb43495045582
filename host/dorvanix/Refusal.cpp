#include "dorvanix/Refusal.h"

#include <QToolTip>
#include <QWidget>

void ShowRefusal(QWidget& box, const QString& reason)
{
    box.setStyleSheet("QLineEdit, QDateEdit { background: #ffd0d0; color: #900000 }");
    box.setToolTip(reason);
    if (box.isVisible())
        QToolTip::showText(box.mapToGlobal(box.rect().bottomLeft()), reason, &box);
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
