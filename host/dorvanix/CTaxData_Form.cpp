/*
 * Walks the fields and worksheets that the derived form has listed, to reset, save or load them
 * and to hand on the dependants. Serialize transfers the fields first, then each worksheet as a
 * nested object under its own name.
 */
#include "dorvanix/CTaxData_Form.h"

#include "dorvanix/Archive.h"
#include "dorvanix/Worksheets.h"

void CTaxData_Form::ChangeToNewYearData(bool keepEntries)
{
    if (keepEntries)
        return;
    for (CField* field : m_fields)
        field->Reset();
}

void CTaxData_Form::Serialize(Archive& archive)
{
    for (CField* field : m_fields)
        field->Serialize(archive, SavedName(archive, *field));
    for (CWSBaseData* worksheet : m_worksheets)
        archive.Object(worksheet->m_name, [&] { worksheet->Serialize(archive); });
}

void CTaxData_Form::SetDepInfo(const DependantInfoStruct* depInfo)
{
    m_depInfo = depInfo;
    for (CWSBaseData* worksheet : m_worksheets)
        worksheet->m_depInfo = depInfo;
}

// A former name is read but never written.
QString CTaxData_Form::SavedName(const Archive& archive, const CField& field) const
{
    // Holds is asked with `exists` false, so on saving it answers false and the field goes out
    // under its current name.
    const QString formerName = m_formerNames.value(field.m_name);
    if (formerName.isEmpty() || !archive.Holds(formerName, false))
        return field.m_name;
    if (archive.Holds(field.m_name, false))
        archive.Fail(formerName, "is the former name of " + field.m_name + ", which is given too");
    return formerName;
}
