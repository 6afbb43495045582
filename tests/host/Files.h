#pragma once

#include "tests/Printers.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gmock/gmock.h>

inline QString Example(const QString& name)
{
    return EXAMPLES_DIR "/" + name + ".json";
}

inline QByteArray Contents(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// A file of one return, given more keys for its "federal" object and for the return. Each starts with a comma.
inline QByteArray OneReturn(const QByteArray& federal, const QByteArray& others = {})
{
    return R"({"returns": [{"federal": {"birthDate": "1980-01-01")" + federal + "}" + others + "}]}";
}

// The value at a path such as "forms/MB479/fld_6110" in one of a file's returns.
inline QJsonValue At(const QByteArray& json, const QString& path, int returnIndex = 0)
{
    QJsonValue value = QJsonDocument::fromJson(json)["returns"][returnIndex];
    for (const QString& step : path.split('/'))
        value = value.isArray() ? value[step.toInt()] : value[step];
    EXPECT_FALSE(value.isUndefined()) << path.toStdString();
    return value;
}

class TemporaryReturn
{
public:
    explicit TemporaryReturn(const QByteArray& json)
    {
        QFile file(Path());
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(json) == json.size());
    }

    QString Path() const { return m_directory.filePath("return.json"); }

private:
    QTemporaryDir m_directory;
};
