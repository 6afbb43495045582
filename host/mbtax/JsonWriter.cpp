/*
 * Builds the text by appending to m_json as the values arrive, so nothing is reordered. m_closers
 * is a stack of the brackets still to be written: its depth gives the indentation, and its top
 * tells whether a member needs a key.
 */
#include "mbtax/JsonWriter.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

constexpr int kIndent = 2;

QByteArray Scalar(const QJsonValue& value)
{
    // The value is written as the only item of an array, whose brackets are then cut off, so Qt
    // does the quoting and escaping.
    return QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
}

} // namespace

QJsonValue JsonWriter::Exchange(const QString& key, const QJsonValue& current)
{
    StartMember(key);
    m_json += Scalar(current);
    return current;
}

int JsonWriter::EnterList(const QString& key, int length)
{
    Open(key, '[', ']');
    return length;
}

void JsonWriter::Leave()
{
    const char closer = m_closers.back();
    m_closers.chop(1);
    // An empty object or list closes on the same line, as [] or {}.
    if (!m_isFirst)
        StartLine();
    m_json += closer;
    m_isFirst = false;
}

void JsonWriter::Open(const QString& key, char opener, char closer)
{
    // The outermost object is nobody's member, so its key is not written.
    if (!m_closers.isEmpty())
        StartMember(key);
    m_json += opener;
    m_closers += closer;
    m_isFirst = true;
}

void JsonWriter::StartMember(const QString& key)
{
    if (!m_isFirst)
        m_json += ',';
    m_isFirst = false;
    StartLine();
    if (m_closers.back() == '}')
        m_json += Scalar(key) + ": ";
}

void JsonWriter::StartLine()
{
    m_json.append('\n').append(kIndent * m_closers.size(), ' ');
}
