/*
 * Runs the Manitoba credit form through table-driven cases, from family income through the
 * personal, education, school tax and homeowner's credits to the total. Situation functions set
 * flags, days and the address, and entries fill the numeric fields and boxes. Later credits build
 * on earlier ones, so a case may enter an income or a school tax just to reach the line it tests.
 * Validation is tested apart, without a calculation before it.
 */
#include "forms/mb479/TaxData_MB_Credit.h"
#include "tests/forms/FormCases.h"

namespace {

using MB479 = TaxData_MB_Credit;

// Makes a plain function that sets one flag. The member pointer is a template argument because a
// situation is a function pointer and can't hold data.
template <bool MB479::*flag, bool value = true>
void Set(MB479& form)
{
    form.*flag = value;
}

constexpr auto Married = Set<&MB479::m_hasSpouse>;
// Used without Married, to show that a death in the year still brings spouse credits: 195 in
// fld_60900 and 200 in fld_61272.
constexpr auto Widowed = Set<&MB479::m_widowedInTaxYear>;
constexpr auto Over54 = Set<&MB479::m_ageOver54>;
constexpr auto Senior = Set<&MB479::m_ageNotUnder65>;
constexpr auto SeniorSpouse = Set<&MB479::m_spouseAgeNotUnder65>;
constexpr auto EligibleDependant = Set<&MB479::m_eligibleDependantClaimed>;
constexpr auto OnAssistance = Set<&MB479::m_receivedSocialAssistance>;
// The flag is worded the other way round, so assistance means false.
constexpr auto SpouseOnAssistance = Set<&MB479::m_spouseNoSocialAssistance, false>;

void SpouseInCareHome(MB479& form)
{
    // Set by a situation, since an Entry can hold just a number.
    form.fld_6089 = "12 Elm Street, Brandon";
}

void BlanksForAnAddress(MB479& form)
{
    form.fld_6089 = "   ";
}

template <int days>
void ResidentFor(MB479& form)
{
    // Sets the days and their divisor together. The case named for having no days leaves this
    // situation out and expects a fertility credit of 0.
    form.m_amountProrateDays = days;
    form.m_totalProrateDays = 366;
}

void ExpectCredits(const std::vector<Case<MB479, Entries>>& cases)
{
    // The total needs its parts, so it is calculated second, in both rounds.
    const auto calculate = [](MB479& form) {
        form.CalculateCredits();
        form.CalculateTotalCredits();
    };
    ExpectCalculations<MB479>(calculate, cases);
}

// These three boxes switch on a whole credit. Without the tick its result is expected to be 0,
// even where there is something to work from.
const Entry kClaimsPersonalCredit{"fld_bClaimPersonCredit", 1};
const Entry kClaimsEducationCredit{"fld_bClaimEduCredit", 1};
const Entry kClaimsHomeownersCredit{"fld_bClaimSchCredit", 1};
const Entry kSpouseAbroad{"fld_ws_bSpouseNonResident", 1};
// Of the four answers, 2 is the one that makes the typed fraction count.
const Entry kUnanswered{"fld_61255_option", -1};
const Entry kNotReceived{"fld_61255_option", 0};
const Entry kFullYear{"fld_61255_option", 1};
const Entry kPartOfYear{"fld_61255_option", 2};

// A column is fld_t1_236 plus fld_t1_213 less fld_UCCB: 30,000 + 400 - 1,000 = 29,400, and 11,800
// for the spouse, together 41,200. Each column stops at 0 before they are added, so a loss of 500
// doesn't reduce the other's 900.
TEST(MB479, FamilyIncome)
{
    const Entries incomes = {{"fld_t1_236", 30000},        {"fld_t1_213", 400},       {"fld_UCCB", 1000},
                             {"fld_spouse_t1_236", 12000}, {"fld_spouse_t1_213", 50}, {"fld_spouse_UCCB", 250}};
    Entries incomesWithSpouseAbroad = incomes;
    incomesWithSpouseAbroad.push_back(kSpouseAbroad);
    // Separate residences and a spouse abroad both clear the spouse's entries and leave 29,400.
    // They differ in fld_t1con_bF6089, which is 1 for a couple with an address, but 0 for a spouse
    // abroad or no spouse. For a couple, a 1 already there stays even without the text.
    ExpectCredits({
        {"both columns",
         {Married},
         incomes,
         {{"fld_after_t1_213", 30400},
          {"fld_after_UCCB", 29400},
          {"fld_spouse_after_t1_213", 12050},
          {"fld_spouse_after_UCCB", 11800},
          {"fld_adjusted_family_income", 41200}}},
        {"own loss",
         {Married},
         {{"fld_t1_236", -500}, {"fld_spouse_t1_236", 900}},
         {{"fld_after_UCCB", 0}, {"fld_adjusted_family_income", 900}}},
        {"spouse's loss",
         {Married},
         {{"fld_t1_236", 900}, {"fld_spouse_UCCB", 500}},
         {{"fld_spouse_after_UCCB", 0}, {"fld_adjusted_family_income", 900}}},
        {"separate residences blank all of column 2",
         {Married, SpouseInCareHome},
         incomes,
         {{"fld_spouse_t1_236", 0},
          {"fld_spouse_t1_213", 0},
          {"fld_spouse_UCCB", 0},
          {"fld_adjusted_family_income", 29400},
          {"fld_t1con_bF6089", 1}}},
        {"so does a spouse abroad, whose address is dropped",
         {Married, SpouseInCareHome},
         incomesWithSpouseAbroad,
         {{"fld_spouse_t1_236", 0},
          {"fld_spouse_t1_213", 0},
          {"fld_spouse_UCCB", 0},
          {"fld_adjusted_family_income", 29400},
          {"fld_t1con_bF6089", 0}}},
        {"blanks are no address",
         {Married, BlanksForAnAddress},
         incomes,
         {{"fld_adjusted_family_income", 41200}, {"fld_t1con_bF6089", 0}}},
        {"without a spouse the address is dropped", {SpouseInCareHome}, {}, {{"fld_t1con_bF6089", 0}}},
        {"an address once given is remembered", {Married}, {{"fld_t1con_bF6089", 1}}, {{"fld_t1con_bF6089", 1}}},
    });
}

// The first case adds 195 + 113 for the claimant, 195 + 113 + 113 = 421 for the spouse, 195 for
// the dependant, and 2, 3 and 4 persons at 113, 62 and 26, in all 1,440. Then 1% of the income of
// 20,000 comes off, leaving 1,240. At 19,600 the 196 exceeds the 195 and the credit stops at 0.
TEST(MB479, PersonalTaxCredit)
{
    const Entry spouseAge{"fld_bClaimSpouseAgeCredit", 1};
    const Entry spouseDisability{"fld_bClaimSpouseDisabilityCredit", 1};
    // Three cases share this result for different reasons. The ticks are cleared along with the
    // amounts.
    const Entries noSpouseCredits = {{"fld_spouse_basic_credit", 0},      {"fld_spouseage_basic_credit", 0},
                                     {"fld_disability_spouse_credit", 0}, {"fld_60900", 0},
                                     {"fld_bClaimSpouseAgeCredit", 0},    {"fld_bClaimSpouseDisabilityCredit", 0}};
    // The age tick of a spouse under 65 is removed, which leaves 195 + 113 = 308. With the whole
    // credit unclaimed, that tick stays and the 1% is still worked out, but the counts and credits
    // become 0.
    ExpectCredits({
        {"every credit",
         {Married, Senior, SeniorSpouse, EligibleDependant},
         {kClaimsPersonalCredit,
          spouseAge,
          spouseDisability,
          {"fld_6095", 2},
          {"fld_6097", 3},
          {"fld_6099", 4},
          {"fld_t1_236", 20000}},
         {{"fld_basic_credit", 195},
          {"fld_age_credit", 113},
          {"fld_spouse_basic_credit", 195},
          {"fld_spouseage_basic_credit", 113},
          {"fld_disability_spouse_credit", 113},
          {"fld_60900", 421},
          {"fld_dependant_credit", 195},
          {"fld_60950_credit", 226},
          {"fld_60970_credit", 186},
          {"fld_60999_credit", 104},
          {"fld_61050", 1440},
          {"fld_before_personal_credit_rate", 20000},
          {"fld_before_personal_credit", 200},
          {"fld_personal_credit", 1240}}},
        {"a dollar left",
         {},
         {kClaimsPersonalCredit, {"fld_t1_236", 19400}},
         {{"fld_age_credit", 0}, {"fld_dependant_credit", 0}, {"fld_61050", 195}, {"fld_personal_credit", 1}}},
        {"nothing left", {}, {kClaimsPersonalCredit, {"fld_t1_236", 19600}}, {{"fld_personal_credit", 0}}},
        {"spouse under 65",
         {Married},
         {kClaimsPersonalCredit, spouseAge, spouseDisability},
         {{"fld_bClaimSpouseAgeCredit", 0}, {"fld_spouseage_basic_credit", 0}, {"fld_60900", 308}}},
        {"widowed in the year, boxes not ticked",
         {Widowed, SeniorSpouse},
         {kClaimsPersonalCredit},
         {{"fld_60900", 195}}},
        {"no spouse", {SeniorSpouse}, {kClaimsPersonalCredit, spouseAge, spouseDisability}, noSpouseCredits},
        {"spouse's credits given up",
         {Married, SeniorSpouse},
         {kClaimsPersonalCredit, spouseAge, spouseDisability, {"fld_ws_bCantClaimSpouseCredit", 1}},
         noSpouseCredits},
        {"spouse abroad",
         {Married, SeniorSpouse},
         {kClaimsPersonalCredit, spouseAge, spouseDisability, kSpouseAbroad},
         noSpouseCredits},
        {"not claimed",
         {Married, Senior, EligibleDependant},
         {spouseAge, {"fld_t1_236", 20000}},
         {{"fld_basic_credit", 0},
          {"fld_age_credit", 0},
          {"fld_spouse_basic_credit", 0},
          {"fld_spouseage_basic_credit", 0},
          {"fld_disability_spouse_credit", 0},
          {"fld_60900", 0},
          {"fld_dependant_credit", 0},
          {"fld_6095", 0},
          {"fld_60950_credit", 0},
          {"fld_6097", 0},
          {"fld_60970_credit", 0},
          {"fld_6099", 0},
          {"fld_60999_credit", 0},
          {"fld_61050", 0},
          {"fld_before_personal_credit", 200},
          {"fld_personal_credit", 0},
          spouseAge}},
    });
}

// The credit is the smaller of costs and limit, less the advance. In the first case the costs are
// 20% of 2,000, plus 150, plus the advance of 100, so 650 - 100 = 550.
TEST(MB479, EducationPropertyTaxCredit)
{
    // The limit is 700, or for a senior 1,100 less 1% of family income if that is more: 30,000
    // gives 800, while 120,000 gives -100 and falls back to 700. An advance of 800 is cut to 700,
    // and one above the costs gives 0, not a negative credit.
    ExpectCredits({
        {"costs under the limit",
         {},
         {kClaimsEducationCredit, {"fld_6110", 2000}, {"fld_6112", 150}, {"fld_6114", 100}},
         {{"fld_61100_credit", 400},
          {"fld_61160", 650},
          {"fld_edu_basic_credit", 0},
          {"fld_age65_edu_credit", 0},
          {"fld_age_edu_credit", 700},
          {"fld_min_25_29", 650},
          {"fld_edu_credit", 550}}},
        {"advance above its maximum",
         {},
         {kClaimsEducationCredit, {"fld_6112", 1200}, {"fld_6114", 800}},
         {{"fld_6114", 700}, {"fld_61160", 1900}, {"fld_min_25_29", 700}, {"fld_edu_credit", 0}}},
        {"advance above the costs",
         {},
         {kClaimsEducationCredit, {"fld_6112", -50}, {"fld_6114", 300}},
         {{"fld_min_25_29", 250}, {"fld_edu_credit", 0}}},
        {"senior with a low income",
         {Senior},
         {kClaimsEducationCredit, {"fld_6112", 1200}, {"fld_t1_236", 30000}},
         {{"fld_edu_basic_credit", 1100},
          {"fld_adjusted_family_income_1", 30000},
          {"fld_27", 300},
          {"fld_age65_edu_credit", 800},
          {"fld_age_edu_credit", 800},
          {"fld_edu_credit", 800}}},
        {"senior with a high income",
         {Senior},
         {kClaimsEducationCredit, {"fld_6112", 1200}, {"fld_t1_236", 120000}},
         {{"fld_age65_edu_credit", -100}, {"fld_age_edu_credit", 700}, {"fld_edu_credit", 700}}},
        {"not claimed",
         {Senior},
         {{"fld_t1_236", 30000}},
         {{"fld_6110", 0},
          {"fld_61100_credit", 0},
          {"fld_6112", 0},
          {"fld_6114", 0},
          {"fld_61160", 0},
          {"fld_age65_edu_credit", 800},
          {"fld_age_edu_credit", 0},
          {"fld_min_25_29", 0},
          {"fld_edu_credit", 0}}},
    });
}

// The rebate covers school tax beyond the education credit and the advance: 1,100 - (500 + 200) =
// 400, at most 470. It loses 2% of family income above 40,000, so 45,000 costs 100 and leaves 300.
// At 64,000 the loss is 480, more than the maximum.
TEST(MB479, SeniorsSchoolTaxRebate)
{
    ExpectCredits({
        {"after the education credit",
         {},
         {kClaimsEducationCredit, {"fld_6112", 1200}, {"fld_6114", 200}, {"fld_6106", 1100}, {"fld_t1_236", 45000}},
         {{"fld_b4_61170", 500},
          {"fld_Line34", 700},
          {"fld_Line35", 400},
          {"fld_FamIncome", 45000},
          {"fld_AfterBaseAmt", 5000},
          {"fld_B4SeniorSchTaxRebate", 100},
          {"fld_SeniorSchTaxRebate", 300},
          {"fld_AfterSeniorSchTaxRebate", 800}}},
        {"at most 470, and in full under the base amount",
         {},
         {{"fld_6106", 900}, {"fld_t1_236", 39000}},
         {{"fld_Line35", 470}, {"fld_AfterBaseAmt", 0}, {"fld_SeniorSchTaxRebate", 470}}},
        {"income too high",
         {},
         {{"fld_6106", 900}, {"fld_t1_236", 64000}},
         {{"fld_B4SeniorSchTaxRebate", 480}, {"fld_SeniorSchTaxRebate", 0}}},
        {"school taxes already covered",
         {},
         {kClaimsEducationCredit, {"fld_6112", 1200}, {"fld_6106", 600}},
         {{"fld_Line35", 0}}},
    });
}

TEST(MB479, HomeownersTable)
{
    // Below 15,100 the credit is 175. It is 173 from there, and 2 less for each further 100 of
    // income, until 23,799 gives 1 and 23,800 gives 0. The cents show that a step begins exactly
    // at its round figure.
    const std::pair<double, double> cases[] = {{15099.99, 175}, {15100, 173}, {15299.99, 171},
                                               {15300, 169},    {23799, 1},   {23800, 0}};
    for (const auto& [income, credit] : cases) {
        MB479 form;
        form.m_province = PROVINCE_MB;
        form.m_ageOver54 = true;
        Enter(form, {kClaimsHomeownersCredit, {"fld_t1_236", income}});
        // The table's credit is set by this call, so the total isn't needed.
        form.CalculateCredits();
        EXPECT_EQ(form.fld_6120.m_value, credit) << income;
    }
}

// The credit is the smallest of three: the table's 175, the school tax above 160 and the rebate,
// 900 - 160 - 100 = 640, and the costs above the education limit, 1,200 - 700 = 500. The next two
// cases bring down the others, to 200 - 160 = 40 and 730 - 700 = 30.
TEST(MB479, HomeownersCreditAndRentAssist)
{
    // Rent Assist comes off before the personal credit is added: 975 - 300 + 195 = 870. It stops
    // at 0, so 3,000 of it against 100 still leaves the 195.
    ExpectCredits({
        {"limited by the table",
         {Over54},
         {kClaimsPersonalCredit,
          kClaimsEducationCredit,
          kClaimsHomeownersCredit,
          {"fld_6112", 1200},
          {"fld_6106", 800},
          {"fld_6122", 900},
          {"fld_61250", 300}},
         {{"fld_Line42", 800},
          {"fld_6120", 175},
          {"fld_after_6122", 740},
          {"fld_Line48", 100},
          {"fld_temp40", 640},
          {"fld_31", 1200},
          {"fld_32", 700},
          {"fld_before_6124", 500},
          {"fld_6124", 175},
          {"fld_after_6124", 975},
          {"fld_after_61250", 675},
          {"fld_personal_credit_1", 195},
          {"fld_before_61255", 870},
          {"fld_mb_credit", 870}}},
        {"limited by the school tax",
         {Over54},
         {kClaimsEducationCredit, kClaimsHomeownersCredit, {"fld_6112", 1200}, {"fld_6122", 200}},
         {{"fld_6124", 40}}},
        {"limited by the occupancy cost",
         {Over54},
         {kClaimsEducationCredit, kClaimsHomeownersCredit, {"fld_6112", 730}, {"fld_6122", 900}},
         {{"fld_6124", 30}}},
        {"school tax under the base amount",
         {Over54},
         {kClaimsHomeownersCredit, {"fld_6106", 100}, {"fld_6122", 150}},
         {{"fld_after_6122", 0}, {"fld_temp40", 0}, {"fld_6124", 0}}},
        {"54 or younger",
         {},
         {kClaimsEducationCredit, kClaimsHomeownersCredit, {"fld_6112", 1200}, {"fld_6122", 900}},
         {{"fld_6120", 0}, {"fld_6124", 0}}},
        {"not claimed",
         {Over54},
         {kClaimsEducationCredit, {"fld_6112", 1200}},
         {{"fld_6120", 0},
          {"fld_6122", 0},
          {"fld_after_6122", 0},
          {"fld_temp40", 0},
          {"fld_before_6124", 500},
          {"fld_6124", 0},
          {"fld_after_6124", 700}}},
        {"Rent Assist leaves the personal credit whole",
         {},
         {kClaimsPersonalCredit, {"fld_6106", 100}, {"fld_61250", 3000}},
         {{"fld_after_61250", 0}, {"fld_before_61255", 195}}},
    });
}

// The question concerns someone on assistance or with a current spouse on it. For others the
// answer is reset to -1 and the credits stay whole. Where it applies, a part-year fraction is kept
// between 0 and 0.99: 400 x 0.29 = 116.
TEST(MB479, SocialAssistance)
{
    // Without an education claim, this school tax comes back whole as a rebate of 400.
    const Entry creditsOf400{"fld_6106", 400};
    // The code is normally the fraction in hundredths, but 101 marks a full year of assistance,
    // which a plain 0 would not tell apart from an empty fraction.
    const auto result = [](Entry answer, double fraction, double code, double credits) {
        return Entries{answer,
                       {"fld_61255", fraction},
                       {"fld_61255_forprint", fraction},
                       {"fld_61255_condensed", code},
                       {"fld_after_61255", credits},
                       {"fld_b4_61260", credits}};
    };
    // A fraction of 1 has two meanings. With code 100 it is left over from the earlier answer and
    // becomes 0; with code 0 it was typed and is cut to 0.99. While the question is unanswered,
    // the fraction and credits are 0 but the old code of 29 stays.
    ExpectCredits({
        {"not asked", {Married}, {creditsOf400, kFullYear}, result(kUnanswered, 1, 100, 400)},
        {"not asked about a former spouse",
         {SpouseOnAssistance},
         {creditsOf400, kFullYear},
         result(kUnanswered, 1, 100, 400)},
        {"not from Manitoba", {OnAssistance}, {creditsOf400, kNotReceived}, result(kNotReceived, 1, 100, 400)},
        {"spouse, all year", {Married, SpouseOnAssistance}, {creditsOf400, kFullYear}, result(kFullYear, 0, 101, 0)},
        {"part of the year",
         {OnAssistance},
         {creditsOf400, kPartOfYear, {"fld_61255", 0.29}},
         result(kPartOfYear, 0.29, 29, 116)},
        {"fraction too large",
         {OnAssistance},
         {creditsOf400, kPartOfYear, {"fld_61255", 0.995}},
         result(kPartOfYear, 0.99, 99, 396)},
        {"the 1 left by \"not received\" is no fraction",
         {OnAssistance},
         {creditsOf400, kPartOfYear, {"fld_61255", 1}, {"fld_61255_condensed", 100}},
         result(kPartOfYear, 0, 0, 0)},
        {"a fraction given with the new answer",
         {OnAssistance},
         {creditsOf400, kPartOfYear, {"fld_61255", 0.5}, {"fld_61255_condensed", 100}},
         result(kPartOfYear, 0.5, 50, 200)},
        {"a 1 typed after the answer",
         {OnAssistance},
         {creditsOf400, kPartOfYear, {"fld_61255", 1}, {"fld_61255_condensed", 0}},
         result(kPartOfYear, 0.99, 99, 396)},
        {"negative fraction",
         {OnAssistance},
         {creditsOf400, kPartOfYear, {"fld_61255", -0.5}},
         result(kPartOfYear, 0, 0, 0)},
        {"outside Manitoba",
         {OnAssistance, LivesInOntario},
         {creditsOf400, kPartOfYear, {"fld_61255", 0.5}},
         result(kPartOfYear, 0, 0, 0)},
        {"unanswered", {OnAssistance}, {creditsOf400, {"fld_61255_condensed", 29}}, result(kUnanswered, 0, 29, 0)},
    });
}

TEST(MB479, OtherCredits)
{
    const Entry ownRecovery{"fld_ws_b61271", 1};
    const Entry spouseRecovery{"fld_ws_b61272", 1};
    // The small amounts are powers of two, so a wrong sum tells which one is missing or counted
    // twice: 4,200 + 1 + 2 + 12 + 16 + 150 + 30,000 + 32 = 34,413.
    const Entries everyCredit = {{"fld_6106", 400}, {"fld_b61260", 1}, {"fld_61268", 5000},       ownRecovery,
                                 spouseRecovery,    {"fld_6131", 1},   {"fld_6134", 2},           {"fld_6138", 4},
                                 {"fld_6139", 8},   {"fld_6143", 16},  {"fld_PrintIncome", 1000}, {"fld_6135", 30000},
                                 {"fld_6137", 32}};
    // Outside Manitoba 400 + 400 + 1 + 2 + 30,000 + 32 = 30,835 remains. The fertility credit is
    // 40% of the costs, prorated before the maximum of 8,000: 183 days turn 10,000 into 5,000,
    // where the other order would give 4,000. Recovery ticks are cleared for people under 65 and
    // for a former spouse.
    ExpectCredits({
        {"every credit",
         {ResidentFor<366>, Senior, Married, SeniorSpouse},
         everyCredit,
         {{"fld_61260", 1400},
          {"fld_after_6125", 1800},
          {"fld_61268a", 2000},
          {"fld_after_61268", 3800},
          {"fld_61271", 200},
          {"fld_61272", 200},
          {"fld_after_61272", 400},
          {"fld_b4_6131", 4200},
          {"fld_after_coop_credit", 4201},
          {"fld_b4_6138", 4203},
          {"fld_after_6139", 12},
          {"fld_b4_6143", 4215},
          {"fld_after_6143", 4231},
          {"fld_6148", 150},
          {"fld_b4_6135", 4381},
          {"fld_b4_6137", 34381},
          {"fld_mb_credit", 34413}}},
        {"the same outside Manitoba",
         {LivesInOntario, ResidentFor<366>, Senior, Married, SeniorSpouse},
         everyCredit,
         {{"fld_b61260", 1},
          {"fld_61260", 0},
          {"fld_61268", 0},
          {"fld_61268a", 0},
          {"fld_6138", 0},
          {"fld_6139", 0},
          {"fld_6143", 0},
          {"fld_6148", 0},
          {"fld_mb_credit", 30835}}},
        {"the claim boxes outside Manitoba",
         {LivesInOntario},
         {kClaimsPersonalCredit,
          kClaimsEducationCredit,
          kClaimsHomeownersCredit,
          {"fld_6110", 6000},
          {"fld_61250", 300}},
         {{"fld_bClaimPersonCredit", 0},
          {"fld_bClaimEduCredit", 0},
          {"fld_bClaimSchCredit", 0},
          {"fld_61250", 0},
          {"fld_mb_credit", 0}}},
        {"fertility credit at its maximum", {ResidentFor<366>}, {{"fld_61268", 25000}}, {{"fld_61268a", 8000}}},
        {"it is prorated before the maximum", {ResidentFor<183>}, {{"fld_61268", 25000}}, {{"fld_61268a", 5000}}},
        {"no days to divide by", {}, {{"fld_61268", 25000}}, {{"fld_61268a", 0}, {"fld_mb_credit", 0}}},
        {"seniors who tick nothing",
         {Senior, Married, SeniorSpouse},
         {},
         {{"fld_61260", 0}, {"fld_61271", 0}, {"fld_61272", 0}}},
        {"neither is 65",
         {Married},
         {ownRecovery, spouseRecovery},
         {{"fld_ws_b61271", 0}, {"fld_61271", 0}, {"fld_ws_b61272", 0}, {"fld_61272", 0}}},
        {"for a senior who died in the year", {Widowed, SeniorSpouse}, {spouseRecovery}, {{"fld_61272", 200}}},
        {"not for a former spouse", {SeniorSpouse}, {spouseRecovery}, {{"fld_ws_b61272", 0}, {"fld_61272", 0}}},
    });
}

// As Validate runs on the bare entries, lines that a calculation would fill, such as fld_60900 and
// fld_6120, are entered directly. The messages are expected in the order declared here.
TEST(MB479, Errors)
{
    const QString address =
        "If spouse or common-law partner is a non-resident, please clear field 60890 for involuntary separation.";
    const QString dependant =
        "Line 13 as dependant amount on page 1 can NOT be claimed while there is an amount in field 60900 on the same page.";
    const QString schoolTax = "Field 61200 requires an amount in field 61220 on page 4.";
    const QString answer = "Please choose the answer for the field 61255 about social assistance.";
    const QString fraction = "Field 6130 on page 3 should be greater than 0, but less than 1.";
    // The rules treat signs differently. The dependant message needs both amounts above 0. The
    // school tax message counts -175 as a credit, accepts -900 as its amount, and takes 0.0089 for
    // none. A fraction of 0.005 is too small, while 0.009 and -0.5 bring no message.
    ExpectErrors<MB479>({
        {"new form of a couple", {Married}, {}, {}},
        {"four at once",
         {SpouseInCareHome, OnAssistance},
         {kSpouseAbroad, {"fld_dependant_credit", 195}, {"fld_60900", 195}, {"fld_6120", 175}},
         {address, dependant, schoolTax, answer}},
        {"address of a resident spouse", {SpouseInCareHome}, {}, {}},
        {"spouse abroad and no address", {BlanksForAnAddress}, {kSpouseAbroad}, {}},
        {"negative line 12", {}, {{"fld_dependant_credit", 195}, {"fld_60900", -195}}, {}},
        {"negative line 13", {}, {{"fld_dependant_credit", -195}, {"fld_60900", 195}}, {}},
        {"negative line 43", {}, {{"fld_6120", -175}, {"fld_6122", 0.0089}}, {schoolTax}},
        {"negative line 44", {}, {{"fld_6120", 175}, {"fld_6122", -900}}, {}},
        {"unanswered about the spouse", {Married, SpouseOnAssistance}, {}, {answer}},
        {"full year needs no fraction", {OnAssistance}, {kFullYear}, {}},
        {"fraction too small", {OnAssistance}, {kPartOfYear, {"fld_61255", 0.005}}, {fraction}},
        {"smallest fraction", {OnAssistance}, {kPartOfYear, {"fld_61255", 0.009}}, {}},
        {"negative fraction", {OnAssistance}, {kPartOfYear, {"fld_61255", -0.5}}, {}},
    });
}

} // namespace
