#pragma once

#include <QDate>
#include <QJsonValue>
#include <QStringList>

#include <functional>
#include <limits>
#include <stdexcept>

// No number in saved data reaches this magnitude.
constexpr double kNumberLimit = 1e12;

// Saved data, in either direction: one Serialize function lists an object's keys for both loading and saving.
// Values are checked in both directions too, so that whatever is saved can be loaded. A key that is absent on
// loading leaves its value as it was. Every fault throws a std::runtime_error that starts with the key's path.
class Archive
{
public:
    virtual ~Archive() = default;

    void Number(const QString& key, double& value, double min = -kNumberLimit, double max = kNumberLimit);
    void Whole(const QString& key, int& value, int min = std::numeric_limits<int>::min(),
               int max = std::numeric_limits<int>::max());
    void Flag(const QString& key, bool& value);
    void Flag(const QString& key, int& value);
    void Text(const QString& key, QString& value);
    void Date(const QString& key, QDate& value);
    void Object(const QString& key, const std::function<void()>& members);

    // `items` is told the length of the list (`length` on saving) and transfers each item under the key Item(index).
    void List(const QString& key, int length, const std::function<void(int length)>& items);
    static QString Item(int index);

    // Whether something optional is to be transferred: on loading, whether the key is there; on saving, `exists`.
    virtual bool Holds(const QString& key, bool exists) const = 0;
    // On loading, passes over a key whatever it holds.
    virtual void Skip(const QString& /*key*/) {}

    [[noreturn]] void Fail(const QString& key, const QString& reason) const;

protected:
    // Each answers what the saved data holds: `current` and `length` when saving.
    virtual QJsonValue Exchange(const QString& key, const QJsonValue& current) = 0;
    virtual void EnterObject(const QString& key) = 0;
    virtual int EnterList(const QString& key, int length) = 0;
    virtual void Leave() = 0;

private:
    void Descend(const QString& key, const std::function<void()>& contents);

    QStringList m_path;
};
