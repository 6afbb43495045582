#pragma once

#include "dorvanix/CTaxData_Form.h"
#include "dorvanix/Worksheets.h"

#include <QStringList>

// In a form's constructor: registers fields and worksheets in the order given, each under its member's name.
// Saved data knows them by these names, so a member that is renamed needs addFieldOldName.
#define REGISTER_MEMBERS(...) RegisterMembers(*this, #__VA_ARGS__, __VA_ARGS__)

inline void RegisterMember(CTaxData_Form& form, CField& field, const QString& name)
{
    form.m_fields.push_back(&field);
    field.m_name = name;
}

inline void RegisterMember(CTaxData_Form& form, CWSBaseData& worksheet, const QString& name)
{
    form.m_worksheets.push_back(&worksheet);
    worksheet.m_name = name;
}

template <class... Members>
void RegisterMembers(CTaxData_Form& form, const char* commaSeparatedNames, Members&... members)
{
    const QStringList names = QString(commaSeparatedNames).remove(' ').split(',');
    int index = 0;
    (RegisterMember(form, members, names[index++]), ...);
}
