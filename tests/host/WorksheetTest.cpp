// The formulas that the host supplies, seen through the MB428 lines that they feed.

#include "mbtax/ReturnFile.h"
#include "tests/host/Files.h"

namespace {

// The worksheets refer to these by position, starting at 1. The first two lie on either side of 18
// at the end of 2020: 17 and 18.
const QByteArray kDependants = R"(, "dependants": [
    {"birthDate": "2003-12-31", "infirm": true, "netIncome": 1000, "medicalExpenses": 500},
    {"birthDate": "2002-01-01", "infirm": true, "netIncome": 7000, "medicalExpenses": 100},
    {"birthDate": "1940-01-01", "relationship": 2, "netIncome": 60000, "medicalExpenses": 2000},
    {"birthDate": "1940-01-01", "relationship": 3, "netIncome": 14000}])";

// One line to check. Both federal and others are JSON fragments with a leading comma, or empty,
// and OneReturn puts them in different places.
struct Case
{
    const char* name;
    const char* birthDate;
    QByteArray federal;
    QByteArray others;
    const char* field;
    double expected;
};

QByteArray Mb428(const QByteArray& entries)
{
    return R"(, "forms": {"MB428": {)" + entries + "}}";
}

// Each case loads a complete return and reads one calculated line from its JSON, so no case
// depends on another.
TEST(Worksheets, FeedTheirLines)
{
    const QByteArray secondIsEligible = R"(, "schedule5": {"eligibleDependantNo": 2})";
    const QByteArray income = R"(, "netIncome": 30000, "taxableIncome": 30000)"; // tax on it: 3,240
    // The names carry the arithmetic. Medical expenses, for instance, count above 3% of net income
    // or 1,728, whichever is less: 500 - 30 = 470, 100 - 210 gives 0, and 2,000 - 1,728 = 272. For
    // adoption, 12,000 is capped at 10,000 and -5 counts as 0, which with 300 makes 10,300.
    const Case cases[] = {
        {"no age amount at 64", "1956-01-01", "", "", "fld_age_amount", 0},
        {"age amount less 15% of 1,000", "1955-12-31", R"(, "netIncome": 28749)", "", "fld_age_amount", 3578},
        {"age amount for part of the year: (1,864 - 150) / 3", "1950-01-01",
         R"(, "netIncome": 14874.5, "baseProrateDays": 183, "amountProrateDays": 122)", "", "fld_age_amount",
         1714.0 / 3},
        {"no base amount without a dependant", "1980-01-01", "", "", "fld_dep_base_amt", 0},
        {"eligible dependant: 9,134 - 7,000", "1980-01-01", "", secondIsEligible, "fld_dep_amount", 2134},
        {"infirm: 3,605 at most, and 8,720 - 7,000", "1980-01-01", "",
         Mb428(R"("fld_5820_dep1": {"dependantNo": 1}, "fld_5820_dep3": {"dependantNo": 2})"), "fld_infirmdep_amount",
         5325},
        {"caregiver: 3,605 - 2,134 claimed as eligible, 0, and 15,917 - 14,000", "1980-01-01", "",
         secondIsEligible + Mb428(R"("fld_5840_dep1": {"dependantNo": 2}, "fld_5840_dep2": {"dependantNo": 3},
                                     "fld_5840_dep3": {"dependantNo": 4})"),
         "fld_caregiver", 3388},
        {"disability at 17: 6,180 + 3,605 - 888", "2003-01-01", R"(, "disabilityClaim": true)",
         Mb428(R"("fld_5844": {"careExpenses": 3000})"), "fld_disability", 8897},
        {"disability at 18", "2002-12-31", R"(, "disabilityClaim": true)", "", "fld_disability", 6180},
        {"transfers: 9,785 from a minor, 6,180 + 9,838 - 12,000 from an adult", "1980-01-01",
         R"(, "disabilityTransferDependantNo1": 1, "disabilityTransferDependantNo2": 2)",
         Mb428(R"("fld_5848_dep2": {"otherAmounts": 9838, "taxableIncome": 12000})"), "fld_disability_transfer", 13803},
        {"adoption", "1980-01-01", R"(, "adoptionWorksheet": {"childAmounts": [12000, -5, 300]})", "", "fld_adoption",
         10300},
        {"tuition from children for half a year", "1980-01-01", R"(, "basicProrateDays": 183)",
         Mb428(R"("fld_ws_58600": {"childAmounts": [6000, 1000]})"), "fld_5860", 3000},
        {"dividends: 7.835 + 160", "1980-01-01", R"(, "dividendAmount": 1000)",
         R"(, "dividendForm": {"dividendAmount": 2000})", "fld_6152", 167.835},
        {"dependants' medical expenses: 470 + 0 + 272", "1980-01-01", "", "", "fld_5872", 742},
        {"foreign tax: 50, and 10% of 3,240 less 10.8% of (9,838 + 742 + 2,117)", "1980-01-01", income,
         R"(, "t2036": [{"foreignTaxLeft": 50, "foreignIncomeShare": 0.5},
                        {"foreignTaxLeft": 900, "foreignIncomeShare": 0.1}])",
         "fld_foreign_tax_credit", 236.8724},
        {"split income: 1,000 - 10.8% of 6,180", "1980-01-01", R"(, "disabilityClaim": true)",
         R"(, "t1206": {"mbSplitIncomeTax": 1000})", "fld_mb_tax", 332.56},
    };
    for (const Case& test : cases) {
        // The replacement covers the whole text, so no dependant or fragment may use 1980-01-01
        // for a date of its own, or it would change along with the taxpayer's.
        const QByteArray json =
            OneReturn(test.federal, kDependants + test.others).replace("1980-01-01", test.birthDate);
        const QByteArray result = ReturnFile(json, LoadModule()).ToJson();
        // Lines aren't rounded to cents, as 1,714 / 3 and 167.835 show, hence a tolerance. The
        // name tells which case failed.
        EXPECT_NEAR(At(result, QString("forms/MB428/") + test.field).toDouble(), test.expected, 1e-6) << test.name;
    }
}

} // namespace
