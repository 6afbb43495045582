#include "mbtax/JsonReader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <utility>

namespace {

QString LineAt(const QByteArray& json, int offset)
{
    return QString("line %1").arg(json.left(offset).count('\n') + 1);
}

// Where to look for a fault that Qt knows only by its offset, such as a number too large to be read at all.
QString KeyBefore(const QByteArray& json, int offset)
{
    const int end = json.lastIndexOf("\":", offset);
    const int start = end > 0 ? json.lastIndexOf('"', end - 1) : -1;
    return start < 0 ? QString() : ", after " + json.mid(start, end + 1 - start);
}

// Of two equal keys Qt silently keeps the last and leaks the first, so they are looked for before it sees the text.
// The search gives up where the text stops making sense, and leaves that for Qt to report.
void RefuseRepeatedKeys(const QByteArray& json, const Archive& archive)
{
    std::vector<QSet<QString>> openObjects;
    QByteArray lastString;
    for (int at = 0; at < json.size(); ++at) {
        if (json[at] == '"') {
            const int start = at++;
            while (at < json.size() && json[at] != '"')
                at += json[at] == '\\' ? 2 : 1;
            lastString = json.mid(start, at + 1 - start);
        } else if (json[at] == '{') {
            openObjects.emplace_back();
        } else if (json[at] == '}' && !openObjects.empty()) {
            openObjects.pop_back();
        } else if (json[at] == ':') {
            const QJsonValue key = QJsonDocument::fromJson('[' + std::exchange(lastString, {}) + ']')[0];
            if (openObjects.empty() || !key.isString())
                return;
            if (openObjects.back().contains(key.toString()))
                archive.Fail(key.toString(), "stands a second time on " + LineAt(json, at));
            openObjects.back().insert(key.toString());
        }
    }
}

} // namespace

JsonReader::JsonReader(const QByteArray& json)
{
    RefuseRepeatedKeys(json, *this);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        Fail({}, "not valid JSON near " + LineAt(json, error.offset) + KeyBefore(json, error.offset) + ": " +
                     error.errorString());
    if (!document.isObject())
        Fail({}, "must hold an object with the key \"returns\"");
    m_unread.push_back({{QString(), document.object()}});
}

QJsonValue JsonReader::Exchange(const QString& key, const QJsonValue& current)
{
    return Holds(key, false) ? m_unread.back().take(key) : current;
}

void JsonReader::EnterObject(const QString& key)
{
    const QJsonValue value = Exchange(key, QJsonObject());
    if (!value.isObject())
        Fail(key, "must be an object");
    const QJsonObject object = value.toObject();
    auto& members = m_unread.emplace_back();
    for (auto member = object.begin(); member != object.end(); ++member)
        members.insert(member.key(), member.value());
}

int JsonReader::EnterList(const QString& key, int)
{
    const QJsonValue value = Exchange(key, QJsonArray());
    if (!value.isArray())
        Fail(key, "must be a list");
    const QJsonArray list = value.toArray();
    auto& items = m_unread.emplace_back();
    for (int index = 0; index < list.size(); ++index)
        items.insert(Item(index), list[index]);
    return list.size();
}

void JsonReader::Leave()
{
    if (!m_unread.back().isEmpty())
        Fail(m_unread.back().firstKey(), "unknown key");
    m_unread.pop_back();
}
