/*
 * Checks the messages that the manager gives about one return, about a couple's two returns, and
 * as questions to confirm. Check drives all of it: for each Case it builds a fresh R, lets arrange
 * introduce the situation, calls one of the three collectors and compares the complete list of
 * texts. A row therefore fails on a message too many as well as on one missing. The helper
 * functions set up situations that several rows share, and the tests named Order trigger many
 * messages at once to fix their sequence.
 */
#include "tests/LogCapture.h"
#include "tests/manager/Return.h"

namespace {

// A return that gets no message, with a spouse's return for the checks that need one.
struct R : Return
{
    // A full second return with a manager of its own, which WarningCouple reads through that
    // manager.
    Return spouse;
};

struct Case
{
    const char* name;
    void (*arrange)(R&);
    // Leaving this out means that the case must produce no message at all.
    std::vector<std::string> expected = {};
};

// The messages must come in order, after those that the list already holds.
void Check(void (*collect)(R&, std::list<CString>&), std::initializer_list<Case> cases)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        R r;
        c.arrange(r);
        // Capturing starts after arrange, so only what the collector itself logs can fail the
        // case.
        const LogCapture log;
        // The collector has to append. If it cleared the list or inserted at the front, this entry
        // would be lost or out of place.
        std::list<CString> messages = {"earlier"};
        collect(r, messages);

        std::vector<std::string> texts;
        for (const CString& message : messages)
            texts.push_back(message.Text().toStdString());
        std::vector<std::string> expected = c.expected;
        expected.insert(expected.begin(), "earlier");
        EXPECT_EQ(texts, expected);
        EXPECT_THAT(log.Lines(), testing::IsEmpty());
    }
}

void CrossForm(R& r, std::list<CString>& messages)
{
    // A federal schedule that the case has not created is passed as a null pointer, which is how a
    // case expresses that the schedule is absent.
    r.manager->WarningCrossForm(messages, &r.t1, OrNull(r.sch2), 0, 0, OrNull(r.sch11), 0, 0);
}

void Couple(R& r, std::list<CString>& messages)
{
    r.manager->WarningCouple(messages, r.spouse.manager.get());
}

void Confirmations(R& r, std::list<CString>& messages)
{
    // The result is 1 whether or not any message was added.
    EXPECT_EQ(r.manager->ConfirmationMessages(0, OrNull(r.sch11), messages), 1);
}

// Texts are compared in full, so a change of wording, spacing or punctuation in the manager must
// be repeated in these constants.
constexpr auto kAdoption =
    "You must claim adoption credit at line 313 on page 1 of Schedule 1 and line 5833 on page 1 of MB Tax at the same time.";
constexpr auto kDisability =
    "Disability amount must be claimed in field 316 of Federal Schedule 1 and field 5844 of Provincial Tax Form at the same time.";
constexpr auto kArts = "According to dependant information, Field 58326 in MB tax form exceeds the limit.";
constexpr auto kMedical =
    "Medical expenses amount must be claimed in field 330 of Federal Schedule 1 and field 5868 of Provincial Tax Form at the same time.";
constexpr auto kT5007 =
    "T5007(MB) slip shows that you received MB social assistance in the tax year, please enter the amount of box 14 of MB T5007 slip to field 6130 on page 3 of MB Credit. Field 6130 should be less than 1.";
constexpr auto kSchedule2 = "Please add both Federal and Provincial (Manitoba) Schedule 2 into tax return.";
constexpr auto kPensionTransfer =
    "Field 355 in Federal Schedule 2 and field 5905 in Provincial Schedule 2 must be claimed at the same time.";
constexpr auto kDisabilityTransfer =
    "Field 357 in Federal Schedule 2 and field 5907 in Provincial Schedule 2 must be claimed at the same time.";
constexpr auto kSchedule11 =
    "Tuition and education amount must be claimed in Federal and Provincial Schedule 11 at the same time.";
constexpr auto kSeparation =
    "When there is an entry at field 6090 and involuntary separation applies in MB Credit, an entry for spousal amount at line 5812 on page 1 of MB Tax is required.";
constexpr auto kLine60700 = "Field 60700 of MB-428A requires an amount at field 59020 in MB Schedule 2.";
constexpr auto kLine60710 = "Field 60710 of MB-428A requires an amount at field 59070 in MB Schedule 2.";
constexpr auto kCoop =
    "CO-OP credit at field 6131 on page 3 of MB Credit can NOT be claimed if there is no self-employment income.";
constexpr auto kBusiness =
    "Field 6143 or 6148 in form MB Credit requires an entry at field 122, 135, or 137 on page 2 of T1.";

// A limit of 3000: 500 for the child of 16, 1000 for each of the disabled of 17 and 18, and 500 for the newborn.
void ClaimArts(R& r, double amount)
{
    r.AddDependant(0);
    r.AddDependant(16);
    // A healthy dependant of 17 is too old and adds nothing; the infirm one of the same age adds
    // 1000.
    r.AddDependant(17);
    r.AddDependant(17).m_infirm = true;
    r.AddDependant(18).m_infirm = true;
    // At 19 even an infirm dependant adds nothing, and neither does the child of 10 below, because
    // of the relationship. Counting either one would raise the limit above 3000 and silence the
    // case that is a cent over.
    r.AddDependant(19).m_infirm = true;
    r.AddDependant(10, RELATIONSHIP_OTHER);
    r.mb428.fld_5841 = amount;
}

void ClaimSpouseCredit(R& r, double credit, const char* address, double spouseAmount)
{
    // The warning about living apart depends on these three together: a positive credit, an
    // address that is not blank, and a spouse amount that is not above zero.
    r.mb479.fld_60900 = credit;
    r.mb479.fld_6089 = CString(address);
    r.mb428.fld_spouse_amount = spouseAmount;
}

// clang-format off
TEST(CrossFormWarnings, AmountsClaimedOnOneSideOnly)
{
    // What counts is whether each side has an amount, not whether the amounts agree: 200 against
    // 100 is accepted. An adoption amount counts from 0.009, but not 0.008. A negative disability
    // amount counts as a claim too. The adoption check is dropped for a return with a spouse or
    // outside Manitoba.
    Check(CrossForm, {
        {"nothing claimed", [](R&) {}},
        {"federal adoption", [](R& r) { r.t1.m_adoptionExpenses = 0.009; }, {kAdoption}},
        {"federal adoption under a cent", [](R& r) { r.t1.m_adoptionExpenses = 0.008; }},
        {"Manitoba adoption", [](R& r) { r.mb428.fld_adoption = 100; }, {kAdoption}},
        {"adoption on both", [](R& r) { r.t1.m_adoptionExpenses = 200; r.mb428.fld_adoption = 100; }},
        {"adoption with a spouse", [](R& r) { r.t1.m_adoptionExpenses = 100; r.t1.m_hasSpouse = true; }},
        {"adoption elsewhere", [](R& r) { r.t1.m_adoptionExpenses = 100; r.mb428.m_province = PROVINCE_NONE; }},
        {"negative federal disability", [](R& r) { r.t1.m_disabilityAmount = -50; }, {kDisability}},
        {"negative Manitoba disability", [](R& r) { r.mb428.fld_disability = -50; }, {kDisability}},
        {"disability on both", [](R& r) { r.t1.m_disabilityAmount = 8576; r.mb428.fld_disability = 6180; }},
        {"federal medical", [](R& r) { r.t1.m_medicalExpenses = 100; }, {kMedical}},
        {"Manitoba medical", [](R& r) { r.mb428.fld_medexpense = 100; }, {kMedical}},
        {"medical on both", [](R& r) { r.mb428.fld_medexpense = r.t1.m_medicalExpenses = 100; }},
    });
}

TEST(CrossFormWarnings, ChildrensArtsLimit)
{
    // The claim may exceed the limit by less than a cent: 3000.005 passes and 3000.01 does not.
    // Without a dependant list the limit is 0, so a claim of a single cent is too much, while no
    // claim stays silent. An infirm newborn allows the full 1000.
    Check(CrossForm, {
        {"under a cent over", [](R& r) { ClaimArts(r, 3000.005); }},
        {"a cent over", [](R& r) { ClaimArts(r, 3000.01); }, {kArts}},
        {"a young disabled child", [](R& r) { r.AddDependant(0).m_infirm = true; r.mb428.fld_5841 = 1000; }},
        {"no dependant list", [](R& r) { ClaimArts(r, 0.01); r.manager->m_depInfo = nullptr; }, {kArts}},
        {"no list and no claim", [](R& r) { r.manager->m_depInfo = nullptr; }},
    });
}

TEST(CrossFormWarnings, Schedules)
{
    // For Schedule 2, a missing counterpart gives one general message; the pension and disability
    // lines are compared only when both schedules exist. For Schedule 11 the mere presence of one
    // without the other is enough, even if it is empty.
    Check(CrossForm, {
        {"federal Schedule 2 alone", [](R& r) { r.sch2 = {100, 100}; }, {kSchedule2}},
        {"MB(S2) alone", [](R& r) { r.AddMbSch2().fld_2 = 100; }, {kSchedule2}},
        {"both empty", [](R& r) { r.sch2.emplace(); r.AddMbSch2(); }},
        {"federal pension", [](R& r) { r.sch2 = {100, 0}; r.AddMbSch2(); }, {kPensionTransfer}},
        {"Manitoba pension", [](R& r) { r.sch2.emplace(); r.AddMbSch2().fld_2 = 100; }, {kPensionTransfer}},
        {"pension on both", [](R& r) { r.sch2 = {200, 0}; r.AddMbSch2().fld_2 = 100; }},
        {"federal disability", [](R& r) { r.sch2 = {0, 100}; r.AddMbSch2(); }, {kDisabilityTransfer}},
        {"Manitoba disability", [](R& r) { r.sch2.emplace(); r.AddMbSch2().fld_3 = 100; }, {kDisabilityTransfer}},
        {"disability on both", [](R& r) { r.sch2 = {0, 200}; r.AddMbSch2().fld_3 = 100; }},
        {"federal Schedule 11 alone", [](R& r) { r.sch11.emplace(); }, {kSchedule11}},
        {"MB(S11) alone", [](R& r) { r.AddMbSch11(); }, {kSchedule11}},
        {"both Schedules 11", [](R& r) { r.sch11.emplace(); r.AddMbSch11(); }},
    });
}

TEST(CrossFormWarnings, LinesThatNeedAnEntryElsewhere)
{
    // The sign matters differently from line to line. Negative amounts at 60700 and 60710 ask for
    // nothing, yet −100 at 6131, 6143 or 6148 counts as a claim, and −1 at 59020, 59070 or
    // business income counts as the entry that was needed. The rows with 59020 and 59070 also fill
    // in the federal Schedule 2, or a Schedule 2 message would appear as well.
    Check(CrossForm, {
        {"T5007, fraction about 1", [](R& r) { r.t1.m_hasMbT5007 = true; r.mb479.fld_61255 = 0.995; }, {kT5007}},
        {"T5007, fraction 0.99", [](R& r) { r.t1.m_hasMbT5007 = true; r.mb479.fld_61255 = 0.99; }},
        {"no T5007", [](R& r) { r.mb479.fld_61255 = 1; }},
        {"apart, no spouse amount", [](R& r) { ClaimSpouseCredit(r, 195, "Elm St", 0); }, {kSeparation}},
        {"apart, negative spouse amount", [](R& r) { ClaimSpouseCredit(r, 195, "Elm St", -5); }, {kSeparation}},
        {"apart, spouse amount", [](R& r) { ClaimSpouseCredit(r, 195, "Elm St", 0.01); }},
        {"apart, negative credit", [](R& r) { ClaimSpouseCredit(r, -195, "Elm St", 0); }},
        {"blank address", [](R& r) { ClaimSpouseCredit(r, 195, "  ", 0); }},
        {"60700 without MB(S2)", [](R& r) { r.mb428A.fld_60700 = 100; }, {kLine60700}},
        {"60700 and 59020", [](R& r) { r.mb428A.fld_60700 = 100; r.sch2.emplace(); r.AddMbSch2().fld_1 = -1; }},
        {"60710 without MB(S2)", [](R& r) { r.mb428A.fld_60710 = 100; }, {kLine60710}},
        {"60710 and 59070", [](R& r) { r.mb428A.fld_60710 = 100; r.sch2 = {0, 1}; r.AddMbSch2().fld_3 = -1; }},
        {"negative 60700 and 60710", [](R& r) { r.mb428A.fld_60700 = r.mb428A.fld_60710 = -100; }},
        {"work experience", [](R& r) { r.mb479.fld_6131 = -100; }, {kCoop}},
        {"work experience, self-employed", [](R& r) { r.mb479.fld_6131 = 100; r.t1.m_businessIncome = 1; }},
        {"publishing", [](R& r) { r.mb479.fld_6143 = -100; }, {kBusiness}},
        {"printing", [](R& r) { r.mb479.fld_6148 = -100; }, {kBusiness}},
        {"publishing, partner", [](R& r) { r.mb479.fld_6143 = 100; r.t1.m_partnershipIncome = 1; }},
        {"publishing, business loss", [](R& r) { r.mb479.fld_6143 = 100; r.t1.m_businessIncome = -1; }},
        {"printing, professional", [](R& r) { r.mb479.fld_6148 = 100; r.t1.m_professionalIncome = 1; }},
    });
}

void MakeEveryMistake(R& r)
{
    // One dollar on the federal side with nothing on MB428 is enough for each of the three
    // messages about amounts claimed on one side only.
    r.t1.m_adoptionExpenses = r.t1.m_disabilityAmount = r.t1.m_medicalExpenses = 1;
    r.t1.m_hasMbT5007 = true;
    r.sch2 = {1, 1};
    r.sch11.emplace();
    // There are no dependants here, so the arts limit is 0 and a claim of 1 exceeds it.
    r.mb428.fld_5841 = r.mb428A.fld_60700 = r.mb428A.fld_60710 = 1;
    r.mb479.fld_61255 = r.mb479.fld_6131 = r.mb479.fld_6143 = 1;
    ClaimSpouseCredit(r, 195, "Elm St", 0);
}

TEST(CrossFormWarnings, Order)
{
    // The two rows are needed because no single return can give every message: a missing MB(S2)
    // yields the general Schedule 2 message, while an empty one yields the pension and disability
    // messages in its place.
    Check(CrossForm, {
        {"without MB(S2)", MakeEveryMistake,
         {kAdoption, kDisability, kArts, kMedical, kT5007, kSchedule2, kSchedule11, kSeparation, kLine60700,
          kLine60710, kCoop, kBusiness}},
        {"with an empty MB(S2)", [](R& r) { MakeEveryMistake(r); r.AddMbSch2(); },
         {kAdoption, kDisability, kArts, kMedical, kT5007, kPensionTransfer, kDisabilityTransfer, kSchedule11,
          kSeparation, kLine60700, kLine60710, kCoop, kBusiness}},
    });
}
// clang-format on

constexpr auto kBothPersonal =
    "You and your spouse or common-law partner can NOT claim personal tax credit on provincial credit form 479 at the same time.";
constexpr auto kBothEducation =
    "You and your spouse or common-law partner can NOT claim education property tax credit on provincial credit form 479 at the same time.";
constexpr auto kBothSchool =
    "You and your spouse or common-law partner can NOT claim school tax credit for homeowners on provincial credit form 479 at the same time.";
constexpr auto kSpouseTuition =
    "To claim an amount in field 5909 of provincial Schedule 2, there has to be an even larger amount in field 5920 of spouse provincial Schedule 11.";

std::string TooMuchForChild(const std::string& number)
{
    return "The total of field 58330 (adoption) for child " + number + " in both returns is more than $10000.00.";
}

void ClaimAll(Return& r, const char* separateAddress = "")
{
    // Ticking all three boxes on one return lets a case choose the expected message by the boxes
    // ticked on the other.
    r.mb479.fld_bClaimPersonCredit = r.mb479.fld_bClaimEduCredit = r.mb479.fld_bClaimSchCredit = true;
    r.mb479.fld_6089 = CString(separateAddress);
}

void Adopt(R& r, int child, double own, double spouses)
{
    // Children are counted from 1, as in the message, while the worksheet's array starts at 0.
    r.mb428.fld_ws58330.m_childAmounts[child - 1] = own;
    r.spouse.mb428.fld_ws58330.m_childAmounts[child - 1] = spouses;
}

void TransferTuition(R& r, double taken, double given)
{
    // The claim sits on the taxpayer's own Schedule 2 and the amount given up on the spouse's
    // Schedule 11, so the two values live in different returns.
    r.AddMbSch2().fld_4 = taken;
    r.spouse.AddMbSch11().fld_20 = given;
}

// clang-format off
TEST(CoupleWarnings, CreditsThatBothClaim)
{
    const std::vector<std::string> all = {kBothPersonal, kBothEducation, kBothSchool};
    // A message needs the same box ticked on both returns. Giving separate addresses on both
    // silences all three, but an address on one side is not enough. Blanks are judged differently:
    // on the taxpayer's own return they count as no address, on the spouse's return they do count
    // as one.
    Check(Couple, {
        {"the taxpayer alone", [](R& r) { ClaimAll(r); }},
        {"the spouse alone", [](R& r) { ClaimAll(r.spouse); }},
        {"personal", [](R& r) { ClaimAll(r); r.spouse.mb479.fld_bClaimPersonCredit = true; }, {kBothPersonal}},
        {"education", [](R& r) { ClaimAll(r); r.spouse.mb479.fld_bClaimEduCredit = true; }, {kBothEducation}},
        {"own personal", [](R& r) { ClaimAll(r.spouse); r.mb479.fld_bClaimPersonCredit = true; }, {kBothPersonal}},
        {"own school", [](R& r) { ClaimAll(r.spouse); r.mb479.fld_bClaimSchCredit = true; }, {kBothSchool}},
        {"both give an address", [](R& r) { ClaimAll(r, "Elm St"); ClaimAll(r.spouse, "Oak St"); }},
        {"the spouse gives none", [](R& r) { ClaimAll(r, "Elm St"); ClaimAll(r.spouse); }, all},
        {"own blanks are no address", [](R& r) { ClaimAll(r, "  "); ClaimAll(r.spouse, "Oak St"); }, all},
        {"the spouse's blanks are one", [](R& r) { ClaimAll(r, "Elm St"); ClaimAll(r.spouse, "  "); }},
    });
}

TEST(CoupleWarnings, AdoptionAndTuition)
{
    // The adoption total is taken per child over both returns: 6000 + 4000.005 passes and 6000 +
    // 4000.01 does not, while 9000 each for two different children is fine. For tuition an equal
    // amount is enough, so 500 against 500 passes and 500.01 does not. A spouse without MB(S11)
    // gives nothing, so a claim of 100 is too much.
    Check(Couple, {
        {"under a cent over", [](R& r) { Adopt(r, 2, 6000, 4000.005); }},
        {"a cent over", [](R& r) { Adopt(r, 2, 6000, 4000.01); }, {TooMuchForChild("2")}},
        {"different children", [](R& r) { Adopt(r, 1, 9000, 0); Adopt(r, 2, 0, 9000); }},
        {"all that is given", [](R& r) { TransferTuition(r, 500, 500); }},
        {"a cent more", [](R& r) { TransferTuition(r, 500.01, 500); }, {kSpouseTuition}},
        {"a negative claim", [](R& r) { TransferTuition(r, -500, 0); }},
        {"no claim", [](R& r) { TransferTuition(r, 0, -500); }},
        {"spouse without MB(S11)", [](R& r) { r.AddMbSch2().fld_4 = 100; }, {kSpouseTuition}},
    });
}

TEST(CoupleWarnings, Order)
{
    const auto everyMistake = [](R& r) {
        ClaimAll(r);
        ClaimAll(r.spouse);
        // Either return alone can exceed the limit, so the excess is put on the taxpayer's side
        // for child 1 and on the spouse's side for child 6. That also covers both ends of the
        // worksheet and the order of the two messages.
        Adopt(r, 1, 10001, 0);
        Adopt(r, 6, 0, 10001);
        TransferTuition(r, 500, 0);
    };
    Check(Couple, {
        {"all at once", everyMistake,
         {kBothPersonal, kBothEducation, kBothSchool, TooMuchForChild("1"), TooMuchForChild("6"), kSpouseTuition}},
    });
}
// clang-format on

constexpr auto kNoDisabilityCredit =
    "You claimed disability amount, however field 6095 of disability credit on page 1 of MB479 is zero.";
constexpr auto kNoAssistance =
    "Please confirm that you didn't receive social assistance benefit from Manitoba in tax year.";
constexpr auto kFullYear =
    "Please confirm that you received social assistance benefit from Manitoba for the full tax year.";
// The 0.40 comes from the fraction that ReceiveAssistance enters, 0.4 written with two decimals.
// Changing one means changing the other.
constexpr auto kPartYear =
    "Please confirm that you received social assistance benefit from Manitoba in tax year, and box 14 of T5007(MB) slip shows an amount of 0.40 as your MB credit fraction.";
constexpr auto kFederalTransferOnly =
    "You claimed a transfer amount in field 327 in federal Schedule 11, however you didn't claim the relating field 5920 in provincial Schedule 11.";
constexpr auto kManitobaTransferOnly =
    "You claimed a transfer amount in field 5920 in provincial Schedule 11, however you didn't claim the relating field 327 in federal Schedule 11.";
constexpr auto kNoAdvance =
    "Please confirm that tax payer didn't receive Manitoba education property tax credit advance at field 61140 on page 2 of MB credit.";
constexpr auto kNoSchoolTax =
    "Please confirm that no amount was entered in field 6122 as school tax paid in Manitoba for 2012 in form MB Credit.";

void ClaimDisability(R& r, double amount, bool personalCredit, double count)
{
    // The message appears only for a positive amount with the personal credit ticked and a count
    // of exactly zero.
    r.mb428.fld_disability = amount;
    r.mb479.fld_bClaimPersonCredit = personalCredit;
    r.mb479.fld_6095 = count;
}

void ReceiveAssistance(R& r, int answer)
{
    r.mb479.m_receivedSocialAssistance = true;
    // The answer selects the message: 0 for no assistance from Manitoba, 1 for the full year and 2
    // for part of it. −1 stands for no answer and gives no message.
    r.mb479.fld_61255_option = answer;
    r.mb479.fld_61255 = 0.4;
}

void AnswerForSpouse(R& r, bool hasSpouse, bool spouseReceived)
{
    r.mb479.m_hasSpouse = hasSpouse;
    // The form stores the opposite, that the spouse received nothing, so the argument is negated.
    r.mb479.m_spouseNoSocialAssistance = !spouseReceived;
    // With this answer the full-year message appears as soon as the spouse's assistance is taken
    // into account, which makes silence in the other two cases meaningful.
    r.mb479.fld_61255_option = 1;
}

void GiveTuition(R& r, double federal, double manitoba)
{
    // Both schedules are created even for zero amounts, because the comparison is made only when
    // both exist.
    r.sch11.emplace().m_transferAmount = federal;
    r.AddMbSch11().fld_20 = manitoba;
}

// clang-format off
TEST(Confirmations, SocialAssistance)
{
    // Assistance to either partner is enough to ask for confirmation, but the spouse's counts only
    // while the return has a spouse.
    Check(Confirmations, {
        {"not from Manitoba", [](R& r) { ReceiveAssistance(r, 0); }, {kNoAssistance}},
        {"the full year", [](R& r) { ReceiveAssistance(r, 1); }, {kFullYear}},
        {"part of the year", [](R& r) { ReceiveAssistance(r, 2); }, {kPartYear}},
        {"not answered", [](R& r) { ReceiveAssistance(r, -1); }},
        {"the spouse received it", [](R& r) { AnswerForSpouse(r, true, true); }, {kFullYear}},
        {"neither received it", [](R& r) { AnswerForSpouse(r, true, false); }},
        {"a former spouse received it", [](R& r) { AnswerForSpouse(r, false, true); }},
    });
}

TEST(Confirmations, LinesWithoutTheirCompanion)
{
    // The lines that raise a question and those that settle it are tested differently. Disability,
    // property tax and the homeowner's credit must be positive to raise one, whereas any entry
    // other than zero settles it, such as a count of −1, an advance of −700 or a school tax of
    // −900. Tuition transfers count with either sign on both sides.
    Check(Confirmations, {
        {"disability", [](R& r) { ClaimDisability(r, 6180, true, 0); }, {kNoDisabilityCredit}},
        {"disability, counted", [](R& r) { ClaimDisability(r, 6180, true, 1); }},
        {"disability, negative count", [](R& r) { ClaimDisability(r, 6180, true, -1); }},
        {"disability, no personal credit", [](R& r) { ClaimDisability(r, 6180, false, 0); }},
        {"negative disability", [](R& r) { ClaimDisability(r, -100, true, 0); }},
        {"federal transfer", [](R& r) { GiveTuition(r, -500, 0); }, {kFederalTransferOnly}},
        {"Manitoba transfer", [](R& r) { GiveTuition(r, 0, -500); }, {kManitobaTransferOnly}},
        {"both transfers", [](R& r) { GiveTuition(r, 500, 400); }},
        {"neither transfer", [](R& r) { GiveTuition(r, 0, 0); }},
        {"no MB(S11)", [](R& r) { r.sch11.emplace().m_transferAmount = 500; }},
        {"no federal Schedule 11", [](R& r) { r.AddMbSch11().fld_20 = 500; }},
        {"property tax", [](R& r) { r.mb479.fld_6112 = 1500; }, {kNoAdvance}},
        {"property tax and advance", [](R& r) { r.mb479.fld_6112 = 1500; r.mb479.fld_6114 = -700; }},
        {"homeowner's credit", [](R& r) { r.mb479.fld_6120 = 175; }, {kNoSchoolTax}},
        {"homeowner's credit and tax", [](R& r) { r.mb479.fld_6120 = 175; r.mb479.fld_6122 = -900; }},
        {"negative tax and credit", [](R& r) { r.mb479.fld_6112 = r.mb479.fld_6120 = -1500; }},
    });
}

TEST(Confirmations, Order)
{
    // Questions that exclude each other cannot all appear at once, so this picks one answer on
    // social assistance and one side of the tuition transfer.
    const auto everyDoubt = [](R& r) {
        ClaimDisability(r, 6180, true, 0);
        ReceiveAssistance(r, 0);
        GiveTuition(r, 500, 0);
        r.mb479.fld_6112 = r.mb479.fld_6120 = 175;
    };
    Check(Confirmations, {
        {"all at once", everyDoubt,
         {kNoDisabilityCredit, kNoAssistance, kFederalTransferOnly, kNoAdvance, kNoSchoolTax}},
    });
}
// clang-format on

} // namespace
