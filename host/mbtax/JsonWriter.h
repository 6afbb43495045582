#pragma once

#include "dorvanix/Archive.h"

// Saves as indented JSON. QJsonObject would sort the keys; this keeps them in the order of the forms' lines.
class JsonWriter : public Archive
{
public:
    QByteArray Json() const { return m_json + '\n'; }

    bool Holds(const QString&, bool exists) const override { return exists; }

protected:
    QJsonValue Exchange(const QString& key, const QJsonValue& current) override;
    void EnterObject(const QString& key) override { Open(key, '{', '}'); }
    int EnterList(const QString& key, int length) override;
    void Leave() override;

private:
    void Open(const QString& key, char opener, char closer);
    void StartMember(const QString& key);
    void StartLine();

    QByteArray m_json;
    QByteArray m_closers;  // of the objects and lists that are open
    bool m_isFirst = true; // the innermost of them has no member yet
};
