#pragma once

class QString;
class QWidget;

// Turns a box red and says in its tool tip why its entry was not taken.
void ShowRefusal(QWidget& box, const QString& reason);
void ClearRefusal(QWidget& box);
bool ShowsRefusal(const QWidget& box);
