#include "forms/common/NetfileWriter.h"

#include "forms/common/Amounts.h"

#include <QtGlobal>

#include <cstdio>
#include <ostream>

namespace {

// Keeps 0.29, which is held as 0.28999..., from being cut down to 28 cents.
constexpr double kNudge = 0.000001;
constexpr double kJustUnderADollar = 0.99999999;
constexpr double kInt64Limit = 0x1p63;

// False for a value that is not a number, so that it gets as far as being logged.
bool IsNil(double value)
{
    return std::abs(value) <= kSmallestAmount;
}

double AwayFromZero(double value, double distance)
{
    return value + std::copysign(distance, value);
}

double RoundedDollars(double amount)
{
    const double dollars = std::trunc(AwayFromZero(amount, 0.5));
    return dollars == 0 ? std::copysign(1.0, amount) : dollars;
}

std::int32_t Saturated(double count)
{
    return static_cast<std::int32_t>(std::fmax(INT32_MIN, std::fmin(count, INT32_MAX)));
}

} // namespace

void NetfileWriter::Dollars(int code, double amount)
{
    const double dollars = RoundedDollars(amount);
    if (!IsNil(amount))
        File(code, dollars, {NetfileValueStru::Dollars, dollars});
}

void NetfileWriter::Cents(int code, double amount)
{
    if (!IsNil(amount))
        File(code, 100 * AwayFromZero(amount, kNudge), {NetfileValueStru::Cents, amount});
}

void NetfileWriter::Count(int code, double count)
{
    if (!IsNil(count))
        File(code, AwayFromZero(count, kNudge), {NetfileValueStru::Count, Saturated(count)});
}

void NetfileWriter::RequiredDollars(int code, double amount)
{
    const double filed = std::abs(amount) <= kJustUnderADollar ? 1.0 : amount;
    File(code, RoundedDollars(filed), {NetfileValueStru::Dollars, filed});
}

void NetfileWriter::File(int code, double written, const NetfileValueStru& record)
{
    const bool fits = written >= -kInt64Limit && written < kInt64Limit;
    if (!fits) {
        qCritical("Line %d is not filed: %g cannot be written as a 64-bit integer.", code, written);
        return;
    }
    if (m_param.m_outFile) {
        // Not through the stream's operator<<, whose locale might group the digits.
        char text[160];
        const int length = std::snprintf(text, sizeof text,
                                         "<comm:ReturnLine>\n"
                                         "<comm:FieldCode>%d</comm:FieldCode>\n"
                                         "<comm:FieldValue>%lld</comm:FieldValue>\n"
                                         "</comm:ReturnLine>\n",
                                         code, static_cast<long long>(written));
        m_param.m_outFile->write(text, length);
    }
    m_param.m_values.emplace(code, record);
    ++*m_param.m_lineCount;
}
