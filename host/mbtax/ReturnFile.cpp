#include "mbtax/ReturnFile.h"

#include "mbtax/JsonReader.h"
#include "mbtax/JsonWriter.h"

#include <QFile>
#include <QSaveFile>

namespace {

// No amount reaches another form a round late; the rounds after the first are a margin.
constexpr int kRounds = 3;

// Hundreds of times the largest real file. It stops a device that never ends.
constexpr qint64 kMaxFileSize = 16 << 20;

// Saves to nowhere, for the sake of the checks that saving makes.
class DryRun : public Archive
{
    bool Holds(const QString&, bool exists) const override { return exists; }
    QJsonValue Exchange(const QString&, const QJsonValue& current) override { return current; }
    void EnterObject(const QString&) override {}
    int EnterList(const QString&, int length) override { return length; }
    void Leave() override {}
};

[[noreturn]] void Fail(const QFileDevice& file)
{
    throw std::runtime_error(file.errorString().toStdString());
}

void SerializeReturns(Archive& archive, int count, const std::function<void(int index, bool inCouple)>& members)
{
    archive.Object({}, [&] {
        archive.List("returns", count, [&](int length) {
            if (length != 1 && length != 2)
                archive.Fail({}, "must hold one return, or the two of a couple");
            for (int index = 0; index < length; ++index)
                archive.Object(Archive::Item(index), [&] { members(index, length == 2); });
        });
    });
}

} // namespace

ReturnFile::ReturnFile(const QByteArray& json, ManagerFactory createManager)
{
    JsonReader reader(json);
    SerializeReturns(reader, 0, [&](int, bool inCouple) {
        m_returns.emplace_back(std::make_unique<TaxReturn>(createManager))->Load(reader, inCouple);
    });
    if (Count() == 2) {
        Return(0).Marry(Return(1));
        Return(1).Marry(Return(0));
    }
    Recalculate();
}

ReturnFile ReturnFile::Read(const QString& path, ManagerFactory createManager)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        Fail(file);
    const QByteArray json = file.read(kMaxFileSize);
    if (file.error() != QFile::NoError)
        Fail(file);
    if (json.size() == kMaxFileSize)
        throw std::runtime_error("is too large to be a return file");
    return {json, createManager};
}

void ReturnFile::Recalculate()
{
    for (int round = 0; round < kRounds; ++round)
        CalcOneRound();
}

void ReturnFile::CalcOneRound()
{
    for (const auto step : {&TaxReturn::CalcPersonalAmounts, &TaxReturn::SyncWithSpouse, &TaxReturn::CalcCredits,
                            &TaxReturn::CalcTax, &TaxReturn::CalcTuitionRebate}) {
        for (const auto& taxReturn : m_returns)
            std::invoke(step, *taxReturn);
    }
}

void ReturnFile::CheckResults()
{
    DryRun nowhere;
    SerializeReturns(nowhere, Count(), [&](int index, bool) { Return(index).Save(nowhere); });
}

void ReturnFile::Write(const QString& path)
{
    const QByteArray json = ToJson();
    QSaveFile file(path);
    // Unbuffered, because commit would not notice that the last of a buffer failed to reach the disk.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        Fail(file);
    // A write that falls short gives no reason; the next one does.
    while (file.pos() < json.size()) {
        if (file.write(json.mid(file.pos())) <= 0)
            Fail(file);
    }
    if (!file.commit())
        Fail(file);
}

QString ReturnFile::Title(int index) const
{
    const QString name = m_returns[index]->FullName();
    return QString("Return %1").arg(index + 1) + (name.isEmpty() ? "" : ": " + name);
}

QByteArray ReturnFile::Serialized(void (TaxReturn::*save)(Archive&))
{
    JsonWriter writer;
    SerializeReturns(writer, Count(), [&](int index, bool) { std::invoke(save, Return(index), writer); });
    return writer.Json();
}
