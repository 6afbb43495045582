/*
 * Checks the way of a return from JSON text through the calculation and back to JSON text.
 * ReturnFile is given the text and the factory that LoadModule fetches from the tax module, and
 * ToJson writes entries and results together. Input at fault ends in a std::runtime_error whose
 * message starts with the path of the key. The remaining tests look at what survives the trip
 * unchanged and at couples, whose two returns depend on each other and are calculated in rounds
 * until they settle.
 */
#include "mbtax/ReturnFile.h"

#include "tests/host/Files.h"

#include <QProcess>

using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

namespace {

// Sends a text through reading, calculating and writing, so an exception from any of these stages
// reaches the test.
QByteArray Calculated(const QByteArray& json)
{
    return ReturnFile(json, LoadModule()).ToJson();
}

TEST(Module, GivesAManitobaManagerAndExportsNothingElse)
{
    // LoadModule answers a function, and the second pair of parentheses calls it. The caller owns
    // the manager it creates, hence the unique_ptr.
    const std::unique_ptr<CProvincialTaxManager> manager(LoadModule()());
    EXPECT_EQ(manager->GetProvince(), 3);

    QProcess nm;
    nm.start(NM, {"--dynamic", "--defined-only", "--just-symbols", DefaultModulePath()});
    ASSERT_TRUE(nm.waitForFinished());
    // The comparison is exact, so one more exported symbol fails the test. The last two names are
    // the two variants of a single constructor that the C++ ABI on Linux emits, for complete
    // objects and for base classes.
    EXPECT_EQ(QString(nm.readAllStandardOutput()), QString("GetTaxManager\n_ZN8KeltravoC1Ev\n_ZN8KeltravoC2Ev\n"));
}

TEST(Module, ThatIsMissingIsNamed)
{
    // ThrowsMessage has to call the code itself to catch the exception, so the call is wrapped in
    // a lambda.
    EXPECT_THAT([] { LoadModule("/nowhere/libKeltravo.so"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("/nowhere")));
}

TEST(ReturnFile, NamesTheKeyAtFault)
{
    // Puts the given members into the forms object of an otherwise minimal return.
    const auto withForms = [](const QByteArray& forms) { return OneReturn("", R"(, "forms": {)" + forms + "}"); };
    const std::pair<QByteArray, const char*> cases[] = {
        {"", "not valid JSON"},
        {"{\n\"returns\": [}", "not valid JSON near line 2"},
        {QByteArray(100000, '['), "not valid JSON"},
        {R"(}"a": 1})", "not valid JSON"},
        {"{a: 1, b: 2}", "not valid JSON"},
        {R"({"returns": [{}], "returns": []})", "returns: stands a second time"}, // leaked, inside Qt
        {OneReturn(R"(, "uccb": 1e999, "sin": "")"), R"(not valid JSON near line 1, after "uccb")"},
        {"[]", "must hold an object"},
        {"{}", "returns: must hold one"},
        {R"({"returns": [{}, {}, {}]})", "returns: must hold one"},
        {R"({"returns": [7]})", "returns[0]: must be an object"},
        {R"({"returns": [{}]})", "returns[0].federal.birthDate: is required"},
        {OneReturn("").insert(1, R"("year": 2020, )"), "year: unknown key"},
        {OneReturn(R"(, "childCount": 1)"), "returns[0].federal.childCount: unknown key"},
        {OneReturn(R"(, "uccb": 1, "address": "\":{", "\u0075ccb": 2)"), "uccb: stands a second time"},
        {OneReturn(R"(, "netIncome": "42000")"), "returns[0].federal.netIncome: must be a number"},
        {OneReturn(R"(, "netIncome": null)"), "returns[0].federal.netIncome: must be a number"},
        {OneReturn(R"(, "netIncome": -1e12)"), "returns[0].federal.netIncome: must be less than"},
        {OneReturn(R"(, "hasSpouse": 1)"), "returns[0].federal.hasSpouse: must be true or false"},
        {OneReturn(R"(, "sin": 1)"), "returns[0].federal.sin: must be a text"},
        {OneReturn(R"(, "province": "")"), "returns[0].federal.province:"},
        {OneReturn(R"(, "spouseBirthDate": "2019-02-29")"), "returns[0].federal.spouseBirthDate:"},
        {OneReturn(R"(, "spouseBirthDate": "2019/02/28")"), "returns[0].federal.spouseBirthDate:"},
        {OneReturn(R"(, "baseProrateDays": 367)"), "returns[0].federal.baseProrateDays: must be from 0 to 366"},
        {OneReturn(R"(, "disabilityTransferDependantNo2": 1)"), "returns[0].federal.disabilityTransferDependantNo2:"},
        {OneReturn("", R"(, "dependants": [{"name": "Kit"}])"), "returns[0].dependants[0].birthDate: is required"},
        {OneReturn("", R"(, "dependants": {})"), "returns[0].dependants: must be a list"},
        {OneReturn("", R"(, "schedule5": {"eligibleDependantNo": 0.5})"), "returns[0].schedule5.eligibleDependantNo:"},
        {OneReturn("", R"(, "t2036": [{"foreignIncomeShare": 1.1}])"), "returns[0].t2036[0].foreignIncomeShare:"},
        {withForms(R"("T1": {})"), "returns[0].forms.T1: unknown key"},
        {withForms(R"("MB479": {"fld_61255_option": 3e9})"), "returns[0].forms.MB479.fld_61255_option:"},
        {withForms(R"("MB428": {"fld_5820_dep1": {"dependantNo": 1}})"),
         "returns[0].forms.MB428.fld_5820_dep1.dependantNo:"},
        {withForms(R"("MB428": {"fld_ws_58600": {"childAmounts": [1, 2, 3, 4]}})"),
         "returns[0].forms.MB428.fld_ws_58600.childAmounts: holds at most 3"},
        {withForms(R"("MB479": {"fld_bClaimNonSpouseCredit": true, "fld_ws_bCantClaimSpouseCredit": false})"),
         "returns[0].forms.MB479.fld_bClaimNonSpouseCredit:"},
        // Results that could not be read back.
        {withForms(R"("MB479": {"fld_6099": 9e11})"), "returns[0].forms.MB479.fld_60999_credit: must be less than"},
        {withForms(R"("T1299": {"fld_pages1": 9e11, "fld_pages2": 1e-320})"), "returns[0].forms.MB479."},
    };
    // The whole round trip runs for each case because some faults, such as a result of 1e12 or
    // more, arise only after the entries have been accepted.
    for (const auto& test : cases)
        EXPECT_THAT([&] { Calculated(test.first); }, ThrowsMessage<std::runtime_error>(StartsWith(test.second)));
}

TEST(ReturnFile, ReadsBackWhatItWrites)
{
    // Calculating a finished file again must change nothing, down to the last byte. This fails if
    // a result is taken for an entry on the second reading, or if a number loses digits when
    // written.
    for (const char* example : {"family", "couple", "all-forms"}) {
        const QByteArray once = Calculated(Contents(Example(example)));
        EXPECT_EQ(Calculated(once).toStdString(), once.toStdString()) << example;
    }
}

TEST(ReturnFile, KeepsEntriesExactly)
{
    // The text mixes what JSON must escape with a character outside the 16-bit range, which
    // QString stores as two units.
    const QString text = QString(200, 'x') + "\"\\\n\u00e9\U0001F33E";
    // 0.1 + 0.2 is not the double 0.3 but 0.30000000000000004, so it survives only if all 17
    // digits are written. The last key is a former name that is still understood.
    const QJsonObject mb479{{"fld_addr_1", text}, {"fld_rent_1", 0.1 + 0.2}, {"fld_bClaimNonSpouseCredit", true}};
    const QByteArray result =
        Calculated(OneReturn("", R"(, "forms": {"MB479": )" + QJsonDocument(mb479).toJson() + "}"));

    EXPECT_EQ(At(result, "forms/MB479/fld_addr_1").toString(), text);
    EXPECT_EQ(At(result, "forms/MB479/fld_rent_1").toDouble(), 0.1 + 0.2);
    EXPECT_TRUE(At(result, "forms/MB479/fld_ws_bCantClaimSpouseCredit").toBool()) << "read under its former name";
    // The former name is accepted on reading but not written again.
    EXPECT_FALSE(result.contains("fld_bClaimNonSpouseCredit"));
    // Only MB479 was given, yet the two other forms appear in the result as well.
    EXPECT_EQ(At(result, "forms").toObject().keys(), (QStringList{"MB428", "MB428-A", "MB479"}));
}

// A limit may be too low in an early round, while the other return still holds provisional
// amounts. An entry cut then would be lost for good, even if the final limit leaves room for it.
TEST(ReturnFile, NoRoundCutsAnEntryThatTheSettledReturnAllows)
{
    // In the second case the settled tax is 10.8% of 9,897, or 1,068.88, so the claim of 1,000
    // fits. Counting the typed 3,728 would lower the tax to 666.25 and cut it. In the third case a
    // transfer of 500 would lower the tax to 1,014.88, below the 1,050 entered.
    const struct
    {
        const char *json, *entry;
        double value;
    } cases[] = {
        // 9,838 and 8,000 for the adoption leave the student no use for the tuition.
        {R"json({"returns": [{"federal": {"birthDate": "1990-01-01", "netIncome": 17000, "taxableIncome": 17000,
                                          "adoptionWorksheet": {"childAmounts": [8000]}},
                              "schedule11": {"tuitionFees": 5000}, "forms": {"MB(S11)": {"fld_20": 4000}}}]})json",
         "forms/MB(S11)/fld_20", 4000},
        // The spouse has no age amount, whatever line 1 held, so the tax is 10.8% of 20,000 - 9,838 - 265.
        {R"json({"returns": [{"federal": {"birthDate": "1980-01-01", "netIncome": 20000, "taxableIncome": 20000},
                              "forms": {"MB(S2)": {"fld_1": 3728}, "T1241": {"fld_box144": 10000,
                                        "fld_ovewrite_claim": true, "fld_currentclaim": 1000}}},
                             {"federal": {"birthDate": "1980-01-01"}}]})json",
         "forms/T1241/fld_currentclaim", 1000},
        // The same tax: outside Manitoba the spouse has no fitness amount, so their income uses up the tuition.
        {R"json({"returns": [{"federal": {"birthDate": "1980-01-01", "netIncome": 20000, "taxableIncome": 20000},
                              "forms": {"MB(S2)": {"fld_4": 500}, "T1241": {"fld_box144": 10000,
                                        "fld_ovewrite_claim": true, "fld_currentclaim": 1050}}},
                             {"federal": {"birthDate": "1980-01-01", "province": "ON", "taxableIncome": 10338},
                              "forms": {"MB428": {"fld_5839": 250, "fld_5841": 250}}}]})json",
         "forms/T1241/fld_currentclaim", 1050},
    };
    for (const auto& c : cases)
        EXPECT_EQ(At(Calculated(c.json), c.entry).toDouble(), c.value) << c.json;
}

// The longest chain between two returns: from the spouse's adoption amount through their Schedule MB(S11) to
// Schedule MB(S2) and MB428-A.
TEST(ReturnFile, SettlesACoupleInThreeRounds)
{
    // The second return is that of the older spouse, with an age amount of 3,728. Their income
    // uses up 3,162 of it, which leaves the 566 to transfer. The first return can know this only
    // after the second has taken the adoption amount into account.
    const QByteArray result = Calculated(R"json({"returns": [
        {"federal": {"birthDate": "1980-01-01", "netIncome": 30000}, "forms": {"MB(S2)": {}}},
        {"federal": {"birthDate": "1950-01-01", "netIncome": 20000, "taxableIncome": 20000},
         "forms": {"MB428": {"fld_ws58330": {"childAmounts": [7000]}}, "MB(S11)": {"fld_1": 300}}}]})json");

    EXPECT_EQ(At(result, "forms/MB(S11)/fld_21", 1).toDouble(), 300) << "9,838 + 3,728 + 7,000 leave no room for it";
    EXPECT_EQ(At(result, "forms/MB(S2)/fld_59120").toDouble(), 3162) << "20,000 - 9,838 - 7,000";
    EXPECT_EQ(At(result, "forms/MB428-A/fld_60700").toDouble(), 2065) << "566 of the age amount is transferred";
    // Read from the second return: the family income of 30,000 + 20,000 has to reach both.
    EXPECT_EQ(At(result, "results/mbFamilyIncome", 1).toDouble(), 50000);
    EXPECT_FALSE(At(result, "forms/MB479/fld_bClaimEduCredit").toBool()) << "a couple ticks this box itself";
}

} // namespace
