/*
 * Passes typed values through a JSON archive and checks them. Each basic method hands the current
 * value to Exchange, tests the type and content of what comes back, and assigns it only if it
 * passes. Object and List nest further values and keep m_path in step, so that Fail can throw an
 * error that names the exact place.
 */
#include "dorvanix/Archive.h"

#include <cmath>

void Archive::Number(const QString& key, double& value, double min, double max)
{
    const QJsonValue saved = Exchange(key, value);
    if (!saved.isDouble())
        Fail(key, "must be a number");
    const double number = saved.toDouble();
    // Written as a negated "less than" so that NaN fails too, as it compares false with
    // everything.
    if (!(std::abs(number) < kNumberLimit))
        Fail(key, "must be less than 10^12 in magnitude");
    if (number < min || number > max)
        Fail(key, QString::asprintf("must be from %.0f to %.0f", min, max));
    value = number;
}

void Archive::Whole(const QString& key, int& value, int min, int max)
{
    double number = value;
    // The range is checked before the cast below, so the conversion to int cannot overflow. A
    // value of 3.0 passes and 2.5 fails.
    Number(key, number, min, max);
    if (number != std::trunc(number))
        Fail(key, "must be a whole number");
    value = static_cast<int>(number);
}

void Archive::Flag(const QString& key, bool& value)
{
    const QJsonValue saved = Exchange(key, value);
    if (!saved.isBool())
        Fail(key, "must be true or false");
    value = saved.toBool();
}

void Archive::Flag(const QString& key, int& value)
{
    bool flag = value != 0;
    Flag(key, flag);
    // Any nonzero number ends up as 1.
    value = flag;
}

void Archive::Text(const QString& key, QString& value)
{
    const QJsonValue saved = Exchange(key, value);
    if (!saved.isString())
        Fail(key, "must be a text");
    value = saved.toString();
}

void Archive::Date(const QString& key, QDate& value)
{
    // An invalid date stands for "no date" and is exchanged as null; a null that comes back makes
    // the value invalid again.
    const QJsonValue saved = Exchange(key, value.isValid() ? QJsonValue(value.toString(Qt::ISODate)) : QJsonValue());
    const QDate date = QDate::fromString(saved.toString(), Qt::ISODate);
    // Qt also reads other separators and ignores what follows the day.
    if (!saved.isNull() && (!date.isValid() || date.toString(Qt::ISODate) != saved.toString()))
        Fail(key, "must be a date that exists, written \"yyyy-MM-dd\"");
    value = date;
}

void Archive::Object(const QString& key, const std::function<void()>& members)
{
    EnterObject(key);
    Descend(key, members);
}

void Archive::List(const QString& key, int length, const std::function<void(int)>& items)
{
    const int savedLength = EnterList(key, length);
    // The items get the length that EnterList returns, which need not be the one passed in.
    Descend(key, [&] { items(savedLength); });
}

QString Archive::Item(int index)
{
    return '[' + QString::number(index) + ']';
}

void Archive::Fail(const QString& key, const QString& reason) const
{
    QString path;
    // Steps are joined with dots, except before an index made by Item: "slips", "[2]" and "amount"
    // give "slips[2].amount". An empty step adds nothing.
    for (const QString& step : m_path + QStringList(key))
        path += path.isEmpty() || step.isEmpty() || step.startsWith('[') ? step : '.' + step;
    throw std::runtime_error((path.isEmpty() ? reason : path + ": " + reason).toStdString());
}

void Archive::Descend(const QString& key, const std::function<void()>& contents)
{
    // The key is added only after EnterObject or EnterList has run, and Leave closes that same
    // level before the key is removed.
    m_path.append(key);
    contents();
    Leave();
    m_path.removeLast();
}
