// mbtax as a process.

#include "tests/host/Files.h"

#include <QCoreApplication>
#include <QProcess>

using testing::HasSubstr;
using testing::StartsWith;

namespace {

// What one run leaves behind. The tests tell three statuses apart: 0 for success, 1 for a return
// with validation errors and 2 for a command that failed.
struct Outcome
{
    int status;
    std::string out;
    std::string err;
};

// Runs the program that lies beside the test binary and waits for its end. Given an output file,
// the program writes there, and the out member of the answer stays empty.
Outcome Mbtax(const QStringList& arguments, const QString& outputFile = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without these variables the program finds no display even on a desktop. The commands that
    // print must work like that, and the open command must fail in a way the tests can predict.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setStandardOutputFile(outputFile);
    process.start(QCoreApplication::applicationDirPath() + "/mbtax", arguments);
    // EXPECT is needed here because the ASSERT macros work only in functions that return void. The
    // wait also fails if the program never started or runs longer than Qt's default of 30 seconds.
    EXPECT_TRUE(process.waitForFinished());
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    return {process.exitCode(), process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

// Builds the expected efile output from pairs of field code and whole amount, in the order given,
// so a test compares the order of the records as well.
std::string Records(std::initializer_list<std::pair<int, int>> lines)
{
    std::string text;
    for (const auto& [code, value] : lines) {
        text += "<comm:ReturnLine>\n<comm:FieldCode>" + std::to_string(code) + "</comm:FieldCode>\n<comm:FieldValue>" +
                std::to_string(value) + "</comm:FieldValue>\n</comm:ReturnLine>\n";
    }
    return text;
}

// Tax: 4,703.9025 less 10.8% of 26,098.85 and 39 for donations. Credits: the 700 for rent.
TEST(Calc, PrintsTheFamilysTotals)
{
    // 4,703.9025 - 2,818.6758 - 39 is 1,846.2267, which the plain output shows rounded to cents.
    const Outcome outcome = Mbtax({"calc", Example("family")});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out, "Return 1: Sam Example\n"
                           "  Manitoba tax:          1846.23\n"
                           "  Manitoba credits:       700.00\n"
                           "  Family income:        42000.00\n");
    EXPECT_EQ(outcome.err, "");
}

// Tax: 4,193.9025 less 10.8% of 20,629.35, which includes 3,566 from the spouse. Credits: 126 + 290 + 400.
TEST(Calc, PrintsTheCoupleAsJson)
{
    const Outcome outcome = Mbtax({"calc", "--json", Example("couple")});
    const QByteArray json = QByteArray::fromStdString(outcome.out);
    EXPECT_EQ(outcome.status, 0);
    // The JSON keeps amounts unrounded, so they are compared within a small tolerance.
    EXPECT_NEAR(At(json, "forms/MB428/fld_spouse_transfer").toDouble(), 3566, 1e-6);
    EXPECT_NEAR(At(json, "results/provincialTax").toDouble(), 1965.9327, 1e-6);
    EXPECT_NEAR(At(json, "results/provincialCredits").toDouble(), 816, 1e-6);
    // The fallback of -1 tells a real 0 from a value that is no number.
    EXPECT_EQ(At(json, "results/provincialTax", 1).toDouble(-1), 0);
}

// Line 61470 is 2 x 2,065 less 9% of 11,000; line 58840 is 10.8% of 17,706.
TEST(Efile, PrintsTheChosenReturn)
{
    const Outcome outcome = Mbtax({"efile", Example("couple"), "--return", "2"});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out, Records({{58040, 9838},
                                    {58080, 3728},
                                    {58360, 1000},
                                    {61470, 3140},
                                    {58800, 17706},
                                    {58840, 1912},
                                    {61500, 1912}}));
}

TEST(NextYear, PrintsOnlyWhatIsCarriedForward)
{
    const Outcome outcome = Mbtax({"next-year", Example("all-forms")});
    const QByteArray json = QByteArray::fromStdString(outcome.out);
    EXPECT_EQ(outcome.status, 0);
    // The other forms of the example must vanish altogether, not just be emptied.
    EXPECT_EQ(At(json, "forms").toObject().keys(), QStringList{"T1241"});
    EXPECT_EQ(At(json, "forms/T1241/fld_carryforward").toDouble(), 3200) << "1,200 + 3,000 - 1,000";
    EXPECT_EQ(At(json, "forms/T1241/fld_box144").toDouble(-1), 0);
    EXPECT_TRUE(At(json, "forms/T1241/fld_SignDate").isNull());
}

TEST(Commands, AnswerOneToValidationErrors)
{
    // The file is deleted together with this object, so the object has to outlive all the runs
    // below.
    const TemporaryReturn file(OneReturn(R"(, "socialAssistance": 100, "disabilityAmount": 1)"));
    const std::string error = "Please choose the answer for the field 61255 about social assistance.\n";

    const Outcome calc = Mbtax({"calc", file.Path()});
    EXPECT_EQ(calc.status, 1);
    // Validation errors do not suppress the totals of calc, whereas efile prints the errors in
    // place of its records.
    EXPECT_THAT(calc.out, AllOf(HasSubstr("Manitoba tax:"), HasSubstr("Error: " + error + "  Warning: Disability")));
    const Outcome efile = Mbtax({"efile", file.Path()});
    EXPECT_EQ(efile.status, 1);
    EXPECT_EQ(efile.out, error);
    EXPECT_EQ(Mbtax({"calc", "--json", file.Path()}).status, 1);
    EXPECT_EQ(Mbtax({"next-year", file.Path()}).status, 1);
}

TEST(Commands, FailWithOneLine)
{
    const QString family = Example("family");
    // The raw string leaves the escape to the JSON reader, so the key really holds a line break.
    // The complaint shows it as a question mark and stays on one line.
    const TemporaryReturn badKey(OneReturn(R"(, "two\nlines": 1)"));
    // Each income is below the limit of 1e12 on its own, but the two add up to 1.8e12, so it is a
    // calculated field that gets named.
    const TemporaryReturn hugeResult(OneReturn(R"(, "netIncome": 9e11, "spouseNetIncome": 9e11)"));
    // Each text is only the start of the complaint. The open command reads its file before it
    // needs a window: the bad key is reported first, and only a good file gets as far as the
    // missing display.
    const std::pair<QStringList, QString> cases[] = {
        {{}, "Give a command"},
        {{"calc", family, family}, "Give a command"},
        {{"print", family}, "Unknown command 'print'"},
        {{"calc", "--xml", family}, "Unknown option 'xml'"},
        {{"efile", "--json", family}, "--json"},
        {{"efile", "--return", "first", family}, "--return"},
        {{"efile", "--return", "2", family}, family + ": returns: there is no return 2"},
        {{"calc", "/nowhere.json"}, "/nowhere.json: "},
        {{"calc", "/"}, "/: "},
        {{"calc", "/dev/zero"}, "/dev/zero: is too large"},
        {{"open", badKey.Path()}, badKey.Path() + ": returns[0].federal.two?lines: unknown key"},
        {{"efile", hugeResult.Path()}, hugeResult.Path() + ": returns[0].forms.MB479.fld_adjusted_family_income:"},
        {{"open", family}, "cannot open a window"},
    };
    for (const auto& [arguments, complaint] : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const Outcome outcome = Mbtax(arguments);
        EXPECT_EQ(outcome.status, 2);
        EXPECT_EQ(outcome.out, "");
        EXPECT_THAT(outcome.err, StartsWith("mbtax: " + complaint.toStdString()));
        // The first line break has to be the last character, which makes the complaint exactly one
        // line.
        EXPECT_EQ(outcome.err.find('\n'), outcome.err.size() - 1);
    }
}

TEST(Commands, FailOnAFullDisk)
{
    const QString family = Example("family");
    const QStringList commands[] = {
        {"calc", family}, {"calc", "--json", family}, {"efile", family}, {"next-year", family}, {"--help"}};
    for (const QStringList& arguments : commands) {
        // Each write to this Linux device fails as if the disk were full, so a command that
        // ignored the result of its output would wrongly answer 0.
        const Outcome outcome = Mbtax(arguments, "/dev/full");
        EXPECT_EQ(outcome.status, 2);
        EXPECT_THAT(outcome.err, StartsWith("mbtax: cannot write"));
    }
}

} // namespace
