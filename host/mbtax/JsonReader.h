#pragma once

#include "dorvanix/Archive.h"

#include <QMap>

#include <vector>

// Loads from a JSON text, whose top level is the value of the empty key. Nothing in the text is dropped: a key that
// nobody asks for, or that stands twice in an object, is a fault.
class JsonReader : public Archive
{
public:
    explicit JsonReader(const QByteArray& json);

    bool Holds(const QString& key, bool) const override { return m_unread.back().contains(key); }
    void Skip(const QString& key) override { m_unread.back().remove(key); }

protected:
    QJsonValue Exchange(const QString& key, const QJsonValue& current) override;
    void EnterObject(const QString& key) override;
    int EnterList(const QString& key, int) override;
    void Leave() override;

private:
    // For each object or list that has been entered, the members not yet asked for.
    std::vector<QMap<QString, QJsonValue>> m_unread;
};
