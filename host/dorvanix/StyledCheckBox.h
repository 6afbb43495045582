#pragma once

#include <QCheckBox>

class StyledCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    using QCheckBox::QCheckBox;

    // Not setChecked: called during a click that the calculation undoes, that would make Qt swallow the next click.
    void ShowValue(bool ticked) { setCheckState(ticked ? Qt::Checked : Qt::Unchecked); }
};
