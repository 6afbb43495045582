#pragma once

#include "mbtax/TaxReturn.h"

// One return, or the two of a couple. Every failure throws a std::runtime_error that names the key at fault, if any.
class ReturnFile
{
public:
    // Loads and calculates.
    ReturnFile(const QByteArray& json, ManagerFactory createManager);
    static ReturnFile Read(const QString& path, ManagerFactory createManager);

    void Recalculate();
    void CalcOneRound();

    // Fails, as ToJson would, on a result that could not be read back.
    void CheckResults();
    // Every input, every field and the results.
    QByteArray ToJson() { return Serialized(&TaxReturn::Save); }
    // Rolls the forms over, so the file is of no use afterwards.
    QByteArray ToNextYearJson() { return Serialized(&TaxReturn::SaveNextYear); }
    // A failure leaves the old file whole.
    void Write(const QString& path);

    int Count() const { return static_cast<int>(m_returns.size()); }
    TaxReturn& Return(int index) { return *m_returns[index]; }
    // "Return 1: Sam Example"
    QString Title(int index) const;

private:
    QByteArray Serialized(void (TaxReturn::*save)(Archive&));

    std::vector<std::unique_ptr<TaxReturn>> m_returns;
};
