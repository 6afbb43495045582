/*
 * Checks how DoubleLineEdit turns typed text into an amount and an amount into text. Parse answers
 * an empty optional for text that it refuses, and ShowValue writes with as many decimals as
 * m_decimals says. Neither may follow the default locale, which the fixture sets to German.
 */
#include "dorvanix/DoubleLineEdit.h"

#include "tests/Printers.h"

#include <QLocale>
#include <gmock/gmock.h>

namespace {

// Under a locale whose comma and point mean the opposite.
class AmountBox : public testing::Test
{
    void SetUp() override { QLocale::setDefault(QLocale::German); }
    // The default locale belongs to the whole process, so it is put back for later tests.
    void TearDown() override { QLocale::setDefault(QLocale::system()); }
};

TEST_F(AmountBox, ReadsAmounts)
{
    // Blank text is an amount of 0, not a refusal.
    const std::pair<const char*, double> cases[] = {
        {"1,234.5", 1234.5},
        {"$1234.50", 1234.5},
        {" 1234.5 ", 1234.5},
        {"", 0},
        {"  ", 0},
        {".5", 0.5},
        {"7.", 7},
        {"-$1,000", -1000},
        {"$-3", -3},
        {"007", 7},
        {"999,999,999,999.99", 999999999999.99},
    };
    for (const auto& [text, amount] : cases)
        EXPECT_EQ(DoubleLineEdit::Parse(text), amount) << text;
}

TEST_F(AmountBox, RefusesOtherText)
{
    // Commas may only separate full groups of three digits, and amounts must stay below
    // 1,000,000,000,000 in size.
    for (const char* text : {"12,5",
                             "0,125",
                             "1,2345",
                             "1.234,5",
                             ",123",
                             "1 234",
                             "1.2.3",
                             "1e3",
                             "nan",
                             "inf",
                             "0x10",
                             "$",
                             "-",
                             ".",
                             "--1",
                             "5$",
                             "12a",
                             "\u0661\u0662",
                             "1000000000000",
                             "-1,000,000,000,000"})
        EXPECT_EQ(DoubleLineEdit::Parse(text), std::nullopt) << text;
    // This is beyond the largest double, about 1.8e308, and must not come back as infinity.
    EXPECT_EQ(DoubleLineEdit::Parse(QString(400, '9')), std::nullopt);
}

TEST_F(AmountBox, ShowsAmountsGroupedAndZeroBlank)
{
    // -0.001 is not zero, so it shows as 0.00 and not as a blank.
    const std::tuple<double, int, QString> cases[] = {
        {5723.9025, 2, "5,723.90"},
        {-1234567.5, 2, "-1,234,567.50"},
        {0, 2, ""},
        {-0.001, 2, "0.00"},
        {0.108, 4, "0.1080"},
        {3, 0, "3"},
        {1.005, 2, "1.01"},
    };
    for (const auto& [value, decimals, text] : cases) {
        DoubleLineEdit box;
        box.m_decimals = decimals;
        // A new box is already empty, so the blank for 0 proves something only after another
        // value.
        box.ShowValue(1);
        box.ShowValue(value);
        EXPECT_EQ(box.text(), text);
    }
}

} // namespace
