#include "forms/common/NetfileWriter.h"
#include "tests/LogCapture.h"

#include <gmock/gmock.h>

#include <cmath>
#include <sstream>

namespace {

using Write = void (NetfileWriter::*)(int code, double value);
constexpr Write kDollars = &NetfileWriter::Dollars;
constexpr Write kCents = &NetfileWriter::Cents;
constexpr Write kCount = &NetfileWriter::Count;
constexpr Write kRequiredDollars = &NetfileWriter::RequiredDollars;

struct Document
{
    std::ostringstream text;
    int lineCount = 0;
    NetfileGenObjParamStru param{&text, &lineCount, {}};
    NetfileWriter out{param};
};

std::string Record(const std::string& code, const std::string& value)
{
    return "<comm:ReturnLine>\n<comm:FieldCode>" + code + "</comm:FieldCode>\n<comm:FieldValue>" + value +
           "</comm:FieldValue>\n</comm:ReturnLine>\n";
}

struct Conversion
{
    double value;
    const char* written;
    decltype(NetfileValueStru::m_value) recorded;
};

void ExpectConversions(Write write, int kind, const std::vector<Conversion>& cases)
{
    for (const auto& [value, written, recorded] : cases) {
        SCOPED_TRACE(value);
        Document document;
        (document.out.*write)(58040, value);
        EXPECT_EQ(document.text.str(), Record("58040", written));
        EXPECT_EQ(document.lineCount, 1);
        EXPECT_EQ(document.param.m_values.at(58040).m_kind, kind);
        EXPECT_EQ(document.param.m_values.at(58040).m_value, recorded);
    }
}

void ExpectNothingFiled(const Document& document)
{
    EXPECT_EQ(document.text.str(), "");
    EXPECT_EQ(document.lineCount, 0);
    EXPECT_TRUE(document.param.m_values.empty());
}

TEST(NetfileWriter, DollarsAreRoundedHalfAwayFromZeroButNeverToZero)
{
    ExpectConversions(kDollars, 1,
                      {{2.4999, "2", 2.0},
                       {2.5, "3", 3.0},
                       {-2.5, "-3", -3.0},
                       {0.0091, "1", 1.0},
                       {-0.4, "-1", -1.0},
                       {2147483647.5, "2147483648", 2147483648.0},
                       {-0x1p63, "-9223372036854775808", -0x1p63}});
}

TEST(NetfileWriter, CentsDropTheirFractionAndAreRecordedUnrounded)
{
    ExpectConversions(kCents, 2,
                      {{1234.567, "123456", 1234.567},
                       {0.29, "29", 0.29},
                       {-0.29, "-29", -0.29},
                       {-12.345, "-1234", -12.345},
                       {-0.0091, "0", -0.0091},
                       {20999999.99, "2099999999", 20999999.99},
                       {50000000.25, "5000000025", 50000000.25}});
}

TEST(NetfileWriter, CountsAreWrittenInFullAndRecordedIn32Bits)
{
    ExpectConversions(kCount, 3,
                      {{2.9, "2", 2},
                       {-2.9, "-2", -2},
                       {2.9999995, "3", 2},
                       {5e9, "5000000000", INT32_MAX},
                       {-5e9, "-5000000000", INT32_MIN}});
}

TEST(NetfileWriter, ARequiredLineIsFiledAsOneWhenUnderADollar)
{
    ExpectConversions(
        kRequiredDollars, 1,
        {{0, "1", 1.0}, {-0.99999999, "1", 1.0}, {-1, "-1", -1.0}, {1.2, "1", 1.2}, {1234.5, "1235", 1234.5}});
}

TEST(NetfileWriter, NilLinesAreLeftOut)
{
    const LogCapture log;
    Document document;
    for (const Write write : {kDollars, kCents, kCount}) {
        for (const double value : {0.0, 0.009, -0.009})
            (document.out.*write)(58040, value);
    }
    ExpectNothingFiled(document);
    EXPECT_TRUE(log.Lines().isEmpty());
}

TEST(NetfileWriter, WhatNo64BitIntegerHoldsIsLoggedAndNotFiled)
{
    const std::pair<Write, double> cases[] = {
        {kDollars, 0x1p63}, {kCents, 9.3e16}, {kCount, 0x1p63}, {kRequiredDollars, 0x1p63}};
    for (const auto& [write, tooLarge] : cases) {
        for (const double value : {tooLarge, -1e19, HUGE_VAL, -HUGE_VAL, std::nan("")}) {
            SCOPED_TRACE(value);
            const LogCapture log;
            Document document;
            (document.out.*write)(58040, value);
            ExpectNothingFiled(document);
            ASSERT_EQ(log.Lines().size(), 1);
            EXPECT_THAT(log.Lines().front().toStdString(), testing::HasSubstr("58040"));
        }
    }
}

TEST(NetfileWriter, WithoutAStreamLinesAreStillRecordedAndCounted)
{
    Document document;
    document.param.m_outFile = nullptr;
    document.lineCount = 10;
    document.out.Dollars(58040, 9838);
    EXPECT_EQ(document.lineCount, 11);
    EXPECT_EQ(std::get<double>(document.param.m_values.at(58040).m_value), 9838);
}

TEST(NetfileWriter, ARepeatedCodeIsWrittenAndCountedButKeepsItsFirstRecord)
{
    Document document;
    document.out.Dollars(58040, 9838);
    document.out.Cents(58040, 1.5);
    EXPECT_EQ(document.text.str(), Record("58040", "9838") + Record("58040", "150"));
    EXPECT_EQ(document.lineCount, 2);
    EXPECT_EQ(std::get<double>(document.param.m_values.at(58040).m_value), 9838);
}

TEST(NetfileWriter, TheStreamsLocaleDoesNotGroupTheDigits)
{
    struct Thousands : std::numpunct<char>
    {
        std::string do_grouping() const override { return "\3"; }
    };
    Document document;
    document.text.imbue(std::locale(std::locale::classic(), new Thousands));
    document.out.Dollars(58040, 1234567);
    EXPECT_EQ(document.text.str(), Record("58040", "1234567"));
}

} // namespace
