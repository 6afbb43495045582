/*
 * Checks which lines each form writes for electronic filing, with their order, kind and value.
 * File writes a form to text and parses it back into a list; ExpectLines fills a form with
 * telltale amounts and compares that list with the expected one. Lines that depend on answers, and
 * a Schedule 2 that cannot be claimed, are compared through File directly. Because whole lists are
 * compared, a line too many fails just as a missing one does.
 */
#include "dorvanix/Netfile.h"
#include "forms/mb428/TaxData_MB_Tax.h"
#include "forms/mb479/TaxData_MB_Credit.h"
#include "forms/schedules/TaxData_MB_428A.h"
#include "forms/schedules/TaxData_MB_Sch11.h"
#include "forms/schedules/TaxData_MB_Sch2.h"
#include "forms/taxcredits/CTaxData_T1299.h"
#include "forms/taxcredits/CTaxData_T4164.h"
#include "forms/taxcredits/TaxData_T1005.h"
#include "forms/taxcredits/TaxData_T1241New.h"
#include "forms/taxcredits/TaxData_T1256New.h"
#include "forms/taxcredits/TaxData_T1256_1.h"
#include "forms/taxcredits/TaxData_T1256_2.h"
#include "tests/forms/FormCases.h"

#include <QRegularExpression>

#include <sstream>

namespace {

constexpr auto kDollars = NetfileValueStru::Dollars;
constexpr auto kCents = NetfileValueStru::Cents;
constexpr auto kCount = NetfileValueStru::Count;

// The code, the recorded kind and the written value of each line, in the order written.
using FiledLines = std::vector<std::tuple<int, NetfileValueStru::Kind, int>>;

// Takes code and value from the written text but the kind from m_values, as the pattern does not
// capture it. WriteNetfile must therefore have recorded each code it writes, or the lookup with at
// fails.
FiledLines File(CTaxData_Form& form)
{
    std::ostringstream text;
    int lineCount = 0;
    NetfileGenObjParamStru param{&text, &lineCount, {}};
    form.WriteNetfile(0, param);

    FiledLines lines;
    // Expects the value on the line right after its code and as whole digits, with an optional
    // minus sign. A value such as 12.50 would not match and would be absent from the list.
    const QRegularExpression record(R"(<comm:FieldCode>(\d+)<.*\n<comm:FieldValue>(-?\d+)<)");
    for (auto matches = record.globalMatch(QString::fromStdString(text.str())); matches.hasNext();) {
        const QRegularExpressionMatch match = matches.next();
        const int code = match.captured(1).toInt();
        lines.emplace_back(code, param.m_values.at(code).m_kind, match.captured(2).toInt());
    }
    // Catches records that the pattern missed: the form's own count would then be higher than the
    // number parsed.
    EXPECT_EQ(lineCount, static_cast<int>(lines.size()));
    return lines;
}

struct Line
{
    int code;
    const char* field;
    NetfileValueStru::Kind kind;
};

// With an amount in every field, and a different one on each of these lines, the form files these and no others.
void ExpectLines(CTaxData_Form&& form, const std::vector<Line>& lines, const Entries& boxes = {})
{
    SCOPED_TRACE(testing::Message() << "form type " << form.m_formType);
    // The 5 makes unlisted amount fields nonzero, so one that is filed by mistake shows up as an
    // extra line. Fields of other types are skipped by the cast.
    for (CField* field : form.m_fields) {
        if (auto* amount = dynamic_cast<CFloatField*>(field))
            *amount = 5;
    }
    // Entered after the fill, so that the 5 cannot replace a value given here.
    Enter(form, boxes);

    FiledLines expected;
    for (const auto& [code, field, kind] : lines) {
        // The code itself is the amount, so two swapped fields cannot pass for each other. The .75
        // tells the kinds apart: 58040.75 is filed as 58041 in dollars, 58240.75 as 5824075 in
        // cents, and 60950.75 as the count 60950.
        Enter(form, {{field, code + 0.75}});
        expected.emplace_back(code, kind, kind == kDollars ? code + 1 : kind == kCents ? code * 100 + 75 : code);
    }
    EXPECT_EQ(File(form), expected);
}

TEST(FiledLines, MB428)
{
    // The list is in filing order, which is not numeric: 61470 comes between 58640 and 58689, and
    // 61794 before 60800.
    ExpectLines(TaxData_MB_Tax(), {{58040, "fld_base_amount", kDollars},
                                   {58080, "fld_age_amount", kDollars},
                                   {58120, "fld_spouse_amount", kDollars},
                                   {58160, "fld_dep_amount", kDollars},
                                   {58200, "fld_infirmdep_amount", kDollars},
                                   {58240, "fld_cpp_emp", kCents},
                                   {58280, "fld_cpp_self", kCents},
                                   {58300, "fld_ei", kCents},
                                   {58305, "fld_5829", kCents},
                                   {58315, "fld_5830", kDollars},
                                   {58316, "fld_5845", kDollars},
                                   {58325, "fld_5839", kDollars},
                                   {58326, "fld_5841", kDollars},
                                   {58330, "fld_adoption", kDollars},
                                   {58360, "fld_pension_inc", kDollars},
                                   {58400, "fld_caregiver", kDollars},
                                   {58440, "fld_disability", kDollars},
                                   {58480, "fld_disability_transfer", kDollars},
                                   {58520, "fld_studentloan", kDollars},
                                   {58560, "fld_tuition", kDollars},
                                   {58600, "fld_5860", kDollars},
                                   {58640, "fld_spouse_transfer", kDollars},
                                   {61470, "fld_6147", kDollars},
                                   {58689, "fld_medexpense", kDollars},
                                   {58729, "fld_5872", kDollars},
                                   {58769, "fld_5876", kDollars},
                                   {58800, "fld_5880", kDollars},
                                   {58840, "fld_5884", kDollars},
                                   {58969, "fld_5896", kDollars},
                                   {61500, "fld_6150", kDollars},
                                   {61510, "fld_6151", kCents},
                                   {61520, "fld_6152", kCents},
                                   {61540, "fld_6154", kCents},
                                   {61794, "fld_6140", kDollars},
                                   {60800, "fld_6080", kCents},
                                   {60830, "fld_60830", kCents},
                                   {60850, "fld_60850", kCents},
                                   {60860, "fld_60860", kCents},
                                   {60920, "fld_60920", kCents}});
}

TEST(FiledLines, MB479)
{
    // The two boxes open the sections that are filed only when claimed. Lines that hang on other
    // answers, such as 60890, 55270 and 61255, stay out because those answers are not given here.
    ExpectLines(TaxData_MB_Credit(),
                {{60900, "fld_60900", kDollars}, {60950, "fld_6095", kCount},    {60970, "fld_6097", kCount},
                 {60999, "fld_6099", kCount},    {61050, "fld_61050", kDollars}, {61100, "fld_6110", kDollars},
                 {61120, "fld_6112", kDollars},  {61140, "fld_6114", kDollars},  {61160, "fld_61160", kDollars},
                 {61170, "fld_6106", kDollars},  {61200, "fld_6120", kDollars},  {61220, "fld_6122", kDollars},
                 {61240, "fld_6124", kDollars},  {61250, "fld_61250", kDollars}, {61260, "fld_61260", kCents},
                 {61268, "fld_61268", kDollars}, {61271, "fld_61271", kDollars}, {61272, "fld_61272", kDollars},
                 {61310, "fld_6131", kCents},    {61340, "fld_6134", kCents},    {61380, "fld_6138", kCents},
                 {61390, "fld_6139", kCents},    {61430, "fld_6143", kCents},    {61480, "fld_6148", kCents},
                 {61484, "fld_6135", kCents},    {61490, "fld_6137", kCents}},
                {{"fld_bClaimPersonCredit", 1}, {"fld_bClaimEduCredit", 1}});
}

TEST(FiledLines, MB479LinesWithConditions)
{
    using MB479 = TaxData_MB_Credit;
    const auto married = [](MB479& form) { form.m_hasSpouse = true; };
    const auto address = [](MB479& form) { form.fld_6089 = "12 Elm Street, Brandon"; };
    // Three spaces count as no address, so the case that uses this files 55270 instead of 60890.
    const auto blankAddress = [](MB479& form) { form.fld_6089 = "   "; };
    const auto onAssistance = [](MB479& form) { form.m_receivedSocialAssistance = true; };
    // The member is stored inverted: false means that the spouse did receive assistance.
    const auto spouseOnAssistance = [](MB479& form) { form.m_spouseNoSocialAssistance = false; };
    const Entry spouseAbroad{"fld_ws_bSpouseNonResident", 1};
    const Entry education{"fld_bClaimEduCredit", 1};
    const Entry notReceived{"fld_61255_option", 0};
    const Entry fullYear{"fld_61255_option", 1};
    const Entry partOfYear{"fld_61255_option", 2};
    // Many numbers sit at the edges. An advance of -5 files code 9914 in place of 61140, while
    // 0.009 files neither. A share of 0.005 files nothing, 0.0095 files 1, and 0.29 has to give 29
    // although 0.29 times 100 falls just below 29 in floating point. With -900 in fld_6122, the
    // 175 in fld_6120 is not filed either.
    const Case<MB479, FiledLines> cases[] = {
        {"separate residences come first",
         {married, address},
         {spouseAbroad, {"fld_bClaimPersonCredit", 1}, {"fld_60900", 195}},
         {{60890, kCount, 1}, {60900, kDollars, 195}}},
        {"spouse abroad", {married, blankAddress}, {spouseAbroad}, {{55270, kCount, 1}}},
        {"former spouse abroad", {}, {spouseAbroad}, {}},
        {"sections not claimed",
         {},
         {{"fld_60900", 195},
          {"fld_6099", 2},
          {"fld_61050", 442},
          {"fld_6110", 6000},
          {"fld_6112", 1200},
          {"fld_61160", 2400}},
         {}},
        {"property tax without an advance",
         {},
         {education, {"fld_6112", 1200}, {"fld_6114", -5}, {"fld_61160", 1195}},
         {{61120, kDollars, 1200}, {9914, kCount, 1}, {61160, kDollars, 1195}}},
        {"advance too small to file",
         {},
         {education, {"fld_6112", 1200}, {"fld_6114", 0.009}},
         {{61120, kDollars, 1200}}},
        {"negative property tax", {}, {education, {"fld_6112", -20}}, {{61120, kDollars, -20}}},
        {"no school tax assessed", {}, {{"fld_6120", 175}, {"fld_6122", -900}}, {}},
        {"assistance not from Manitoba",
         {onAssistance},
         {notReceived, {"fld_61250", 300}, {"fld_61260", 1400}},
         {{61250, kDollars, 300}, {61255, kCount, 100}, {61260, kCents, 140000}}},
        {"spouse's assistance not from Manitoba", {married, spouseOnAssistance}, {notReceived}, {}},
        {"spouse's assistance all year", {married, spouseOnAssistance}, {fullYear}, {{61255, kCount, 101}}},
        {"assistance for part of the year", {onAssistance}, {partOfYear, {"fld_61255", 0.29}}, {{61255, kCount, 29}}},
        {"under one percent", {onAssistance}, {partOfYear, {"fld_61255", 0.005}}, {}},
        {"just one percent", {onAssistance}, {partOfYear, {"fld_61255", 0.0095}}, {{61255, kCount, 1}}},
        {"unanswered", {onAssistance}, {{"fld_61255", 0.29}, {"fld_61255_condensed", 29}}, {}},
        {"answered but not asked", {married}, {fullYear}, {}},
    };
    for (const auto& testCase : cases) {
        // A new form for each case, so that answers from one do not reach the next.
        MB479 form;
        testCase.Prepare(form);
        EXPECT_EQ(File(form), testCase.expected) << testCase.name;
    }
}

TEST(FiledLines, Schedules)
{
    // The last three lines are counts, so their fraction is dropped: 60720.75 is filed as 60720.
    ExpectLines(TaxData_MB_428A(), {{60700, "fld_60700", kDollars},
                                    {60710, "fld_60710", kDollars},
                                    {60720, "fld_60720", kCount},
                                    {60740, "fld_60740", kCount},
                                    {60760, "fld_60760", kCount}});
    // Nothing is calculated here; the entered amounts are filed as they are, unlike in the next
    // test.
    ExpectLines(TaxData_MB_Sch2(), {{59020, "fld_1", kDollars},
                                    {59050, "fld_2", kDollars},
                                    {59070, "fld_3", kDollars},
                                    {59090, "fld_4", kDollars},
                                    {59120, "fld_59120", kDollars}});
    ExpectLines(TaxData_MB_Sch11(), {{59140, "fld_2", kDollars},
                                     {59160, "fld_3", kDollars},
                                     {59180, "fld_4", kDollars},
                                     {59200, "fld_20", kDollars}});
}

TEST(FiledLines, ASchedule2ThatCannotBeClaimedFilesLine59120AsNil)
{
    TaxData_MB_Sch2 form;
    Enter(form, {{"fld_1", 3728}, {"fld_59120", 4000}});
    form.CalculateSch2();
    EXPECT_EQ(File(form), (FiledLines{{59120, kDollars, 1}}));
}

TEST(FiledLines, TaxCreditForms)
{
    // Codes and field names need not agree: 60835 comes from fld_6845.
    ExpectLines(TaxData_T1241New(), {{68850, "fld_68850", kCents}});
    ExpectLines(TaxData_T1256New(), {{60835, "fld_6845", kCents}});
    ExpectLines(TaxData_T1256_1(), {{60855, "fld_6091", kCents}});
    ExpectLines(TaxData_T1256_2(), {{60940, "fld_6094", kCents}});
    // An empty list still tests something: the amounts of 5 must not produce a line.
    ExpectLines(TaxData_T1005(), {});
    ExpectLines(CTaxData_T1299(), {});
    ExpectLines(CTaxData_T4164(), {});
}

} // namespace
