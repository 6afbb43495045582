/*
 * Passes each field's value to the matching Archive call by reference, so one line both saves and
 * loads. Text goes through a local QString because CString lends its own only as const.
 */
#include "dorvanix/Fields.h"

#include "dorvanix/Archive.h"

void CFloatField::Serialize(Archive& archive, const QString& key)
{
    archive.Number(key, m_value);
}

void CBoolField::Serialize(Archive& archive, const QString& key)
{
    archive.Flag(key, m_value);
}

void CIntField::Serialize(Archive& archive, const QString& key)
{
    archive.Whole(key, m_value);
}

void CStringField::Serialize(Archive& archive, const QString& key)
{
    QString text = m_value.Text();
    archive.Text(key, text);
    m_value = text;
}

void CDateField::Serialize(Archive& archive, const QString& key)
{
    archive.Date(key, m_value);
}
