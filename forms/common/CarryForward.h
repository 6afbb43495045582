#pragma once

#include "dorvanix/CTaxData_Form.h"

// Runs the host's rollover on a form and starts the new year's first line from what is unused this year.
inline void CarryForward(CTaxData_Form& form, bool keepEntries, double unused, CFloatField& firstLine)
{
    form.CTaxData_Form::ChangeToNewYearData(keepEntries);
    if (!keepEntries)
        firstLine = unused;
}
