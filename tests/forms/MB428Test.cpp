/*
 * Runs the Manitoba tax form through table-driven cases. A subclass of the form supplies a
 * household and a full year of days, small situation functions set flags and dependants, and
 * entries fill fields by name. The calculation is tested in three stages, personal amounts,
 * credits and tax, and closing reductions, and a stage gets its starting amounts as entries
 * instead of from the stage before. Validation cases compare whole lists of messages, in order.
 */
#include "forms/mb428/TaxData_MB_Tax.h"
#include "tests/forms/FormCases.h"

namespace {

// Owns the household and hands the form its address, so that dependants can still be added after
// construction.
struct MB428 : TaxData_MB_Tax
{
    MB428()
    {
        m_basicProrateDays = m_amountProrateDays = m_baseProrateDays = m_totalProrateDays = 366;
        SetDepInfo(&m_household);
    }

    // Answers the new dependant's number.
    int AddDependant(int birthYear, int relationship, bool infirm, double netIncome = 0)
    {
        // Born on the last day of the year, a dependant is as young as the birth year allows: 2002
        // gives someone who turns 18 on 31 December 2020.
        m_household.m_dependants.push_back({"", QDate(birthYear, 12, 31), relationship, infirm, netIncome, 0});
        // The size after insertion is a number counted from 1, which leaves 0 free for a slot that
        // names nobody.
        return static_cast<int>(m_household.m_dependants.size());
    }

    // Sets all three slots, so {} resets them to 0 and clears earlier choices.
    void NameInfirmDependants(std::array<int, 3> numbers)
    {
        fld_5820_dep1.m_dependantNo = numbers[0];
        fld_5820_dep2.m_dependantNo = numbers[1];
        fld_5820_dep3.m_dependantNo = numbers[2];
    }

    void NameCaredForDependants(std::array<int, 3> numbers)
    {
        fld_5840_dep1.m_dependantNo = numbers[0];
        fld_5840_dep2.m_dependantNo = numbers[1];
        fld_5840_dep3.m_dependantNo = numbers[2];
    }

    DependantInfoStruct m_household;
};

// A quarter of the basic amount, three quarters of base amounts and half of each claim, so a mix-up shows.
void PartYear(MB428& form)
{
    // Out of 366 days these give factors of 0.25, 0.75 and 0.5. The basic amount of 9,838 becomes
    // 2,459.5, and the spouse's base of 9,134 becomes 6,850.5.
    form.m_basicProrateDays = 91.5;
    form.m_baseProrateDays = 274.5;
    form.m_amountProrateDays = 183;
}

void NoDays(MB428& form)
{
    // The total is the divisor. Dividing by this 0 would give NaN or infinity, where the cases
    // expect 0.
    form.m_basicProrateDays = form.m_amountProrateDays = form.m_baseProrateDays = form.m_totalProrateDays = 0;
}

void Married(MB428& form)
{
    form.m_hasSpouse = true;
}

// Leaves m_hasSpouse alone, to show that a change in the year is enough for the spouse claim.
void SeparatedInTheYear(MB428& form)
{
    form.m_hasMaritalChange = true;
}

// The income is a template argument because a situation is a plain function pointer and can't
// carry a captured value.
template <int netIncome>
void SeniorEarning(MB428& form)
{
    form.m_ageNotUnder65 = true;
    form.m_netIncomeForAgeAmount = netIncome;
}

template <int netIncome>
void Earning(MB428& form)
{
    form.m_netIncome = netIncome;
}

void Under18(MB428& form)
{
    form.m_ageUnder18 = true;
}

void Disabled(MB428& form)
{
    form.fld_5844.m_claim = true;
    // This is 1,000 above the threshold of 2,112. Under 18, the excess comes off the supplement:
    // 6,180 + 3,605 - 1,000 = 8,785. An adult with the same expenses is expected to get 6,180.
    form.fld_5844.m_careExpenses = 3112;
}

// The incomes put the dependants on different sides of the limits. The sister's 0 reaches the
// maximum, the aunt's 8,000 leaves a small infirm amount but a full caregiver amount, and the
// mother's 13,000 leaves part of a caregiver amount.
void SupportsFiveDependants(MB428& form)
{
    const int child = form.AddDependant(2010, RELATIONSHIP_CHILD, true, 1134);
    const int brother = form.AddDependant(1990, RELATIONSHIP_OTHER, true, 6000);
    const int mother = form.AddDependant(1950, RELATIONSHIP_MOTHER, false, 13000);
    const int sister = form.AddDependant(1985, RELATIONSHIP_OTHER, true, 0);
    const int aunt = form.AddDependant(1960, RELATIONSHIP_OTHER, true, 8000);
    form.fld_5816_dep.m_dependantNo = child;
    form.NameInfirmDependants({brother, sister, aunt});
    form.NameCaredForDependants({mother, sister, aunt});
    form.fld_5848_dep1.m_dependantNo = child;
    form.fld_5848_dep1.m_careExpenses = 3112;
    form.fld_5848_dep2.m_dependantNo = brother;
    // The transfer is reduced by this taxable income, not by the net income of 6,000: 6,180 -
    // 1,180 = 5,000.
    form.fld_5848_dep2.m_taxableIncome = 1180;
    form.fld_5848_dep3.m_dependantNo = sister;
}

void ClaimsOneDependantOnThreeLines(MB428& form)
{
    const int brother = form.AddDependant(1990, RELATIONSHIP_OTHER, true, 6000);
    // The first claim is 9,134 - 6,000 = 3,134, and it comes off the other two for the same
    // person: 2,720 - 3,134 stops at 0, and 3,605 - 3,134 leaves 471.
    form.fld_5816_dep.m_dependantNo = form.fld_5820_dep1.m_dependantNo = form.fld_5840_dep1.m_dependantNo = brother;
}

void AdoptedTwoChildren(MB428& form)
{
    // One child counts for at most 10,000, so the expected total is 10,000 + 4,000. The second
    // amount sits in slot 5, where a sum over just the first slots would miss it.
    form.fld_ws58330.m_childAmounts[0] = 12000;
    form.fld_ws58330.m_childAmounts[5] = 4000;
}

void TuitionFromAChild(MB428& form)
{
    form.fld_ws_58600.m_childAmounts[0] = 3000;
}

void Dividends(MB428& form)
{
    form.fld_ws_6152.m_amount1 = 1000;
    form.fld_ws_6152.m_amount2 = 2000;
}

// In the first case 50,000 - 33,389 = 16,611, times 0.1275 is 2,117.9025, and the base tax of
// 3,606 makes it 5,723.9025. The age amount of 3,728 loses 15% of the income above 27,749, so
// 1,000 more costs 150.
TEST(MB428, TaxOnIncomeAndOwnAmounts)
{
    // For part of the year the age amount and its threshold are scaled before the income is
    // compared, and the result is halved last. The person's own disability amount is simply
    // halved, from 8,785 to 4,392.5.
    ExpectCalculations<MB428>(
        &MB428::CalculateTaxAndPersonalAmounts,
        {
            {"second bracket",
             {},
             {{"fld_t1_260", 50000}, {"fld_basic_inc", 33389}, {"fld_rate", 0.1275}, {"fld_base_tax", 3606}},
             {{"fld_t1_260_1", 50000},
              {"fld_margin_inc", 16611},
              {"fld_margin_tax", 2117.9025},
              {"fld_tax_inc_tax", 5723.9025},
              {"fld_base_amount", 9838},
              {"fld_age_amount", 0},
              {"fld_after_58200", 9838}}},
            {"senior at the threshold",
             {SeniorEarning<27749>},
             {},
             {{"fld_age_amount", 3728}, {"fld_after_58200", 13566}}},
            {"senior 1,000 above it", {SeniorEarning<28749>}, {}, {{"fld_age_amount", 3578}}},
            // (2,796 - 15% of (22,000 - 20,811.75)) / 2
            {"senior for part of the year",
             {SeniorEarning<22000>, PartYear},
             {},
             {{"fld_base_amount", 2459.5}, {"fld_age_amount", 1308.88125}}},
            {"under 18, not disabled", {Under18}, {}, {{"fld_disability", 0}}},
            {"disabled adult", {Disabled}, {}, {{"fld_disability", 6180}}},
            {"disabled under 18, care 1,000 above the threshold", {Disabled, Under18}, {}, {{"fld_disability", 8785}}},
            {"the same for part of the year", {Disabled, Under18, PartYear}, {}, {{"fld_disability", 4392.5}}},
        });
}

// The amount is the base less the spouse's income, 9,134 - 4,000 = 5,134, kept between 0 and the
// base. For part of the year the base is scaled, the income comes off, and then the claim is
// halved: (6,850.5 - 850.5) / 2 = 3,000. Someone single all year loses the tick but keeps the
// income entered.
TEST(MB428, SpouseAmount)
{
    const Entry claimed{"fld_bclaimspouseamount", 1};
    ExpectCalculations<MB428>(
        &MB428::CalculateTaxAndPersonalAmounts,
        {
            {"low income",
             {Married},
             {claimed, {"fld_Spouse236FromT1", 4000}},
             {{"fld_spouse_base_amt", 9134}, {"fld_spouse_amount", 5134}, {"fld_after_58200", 14972}}},
            {"income above the base",
             {Married},
             {claimed, {"fld_Spouse236FromT1", 9135}},
             {{"fld_spouse_base_amt", 9134}, {"fld_spouse_amount", 0}}},
            {"a loss adds nothing", {Married}, {claimed, {"fld_Spouse236FromT1", -100}}, {{"fld_spouse_amount", 9134}}},
            {"part of the year",
             {Married, PartYear},
             {claimed, {"fld_Spouse236FromT1", 850.5}},
             {{"fld_spouse_base_amt", 6850.5}, {"fld_spouse_amount", 3000}}},
            {"separated in the year", {SeparatedInTheYear}, {claimed}, {claimed, {"fld_spouse_amount", 9134}}},
            {"not claimed", {Married}, {}, {{"fld_spouse_base_amt", 0}, {"fld_spouse_amount", 0}}},
            {"single all year",
             {},
             {claimed, {"fld_Spouse236FromT1", 4000}},
             {{"fld_bclaimspouseamount", 0},
              {"fld_spouse_base_amt", 0},
              {"fld_Spouse236FromT1", 4000},
              {"fld_spouse_amount", 0}}},
        });
}

// Infirm amounts are 8,720 less income, at most 3,605, so incomes of 6,000, 0 and 8,000 give
// 2,720, 3,605 and 720. Caregiver amounts are 15,917 less income with the same maximum, so 13,000
// gives 2,917. The subtotal is 9,838 + 8,000 + 7,045 = 24,883.
TEST(MB428, AmountsForDependants)
{
    // For part of the year, bases, maximums and the care threshold are scaled by 0.75 before
    // incomes come off, and halving comes last. The brother's infirm amount is 6,540 - 6,000 = 540
    // before halving. The child's transfer is 4,635 + 2,703.75 - (3,112 - 1,584) = 5,810.75. For
    // one person on three lines, the whole 850.5 comes off 2,703.75, not its half.
    ExpectCalculations<MB428>(
        &MB428::CalculateTaxAndPersonalAmounts,
        {
            {"full year",
             {SupportsFiveDependants},
             {},
             {{"fld_dep_base_amt", 9134},
              {"fld_Dep236FromT1", 1134},
              {"fld_dep_amount", 8000},
              {"fld_infirmdep_amount", 2720 + 3605 + 720},
              {"fld_after_58200", 24883},
              {"fld_caregiver", 2917 + 3605 + 3605},
              {"fld_disability_transfer", 8785 + 5000 + 6180}}},
            {"part of the year",
             {SupportsFiveDependants, PartYear},
             {},
             {{"fld_dep_base_amt", 6850.5},
              {"fld_dep_amount", 2858.25},
              {"fld_infirmdep_amount", (540 + 2703.75 + 0) / 2},
              {"fld_caregiver", (0 + 2703.75 + 2703.75) / 2},
              {"fld_disability_transfer", (5810.75 + 3455 + 4635) / 2}}},
            {"line 16 comes off lines 17 and 32",
             {ClaimsOneDependantOnThreeLines},
             {},
             {{"fld_dep_amount", 3134}, {"fld_infirmdep_amount", 0}, {"fld_caregiver", 471}}},
            {"it comes off before the claims are prorated",
             {ClaimsOneDependantOnThreeLines, PartYear},
             {},
             {{"fld_dep_amount", 425.25}, {"fld_infirmdep_amount", 0}, {"fld_caregiver", (2703.75 - 850.5) / 2}}},
            {"no days to divide by",
             {SupportsFiveDependants, Married, Disabled, SeniorEarning<0>, NoDays},
             {{"fld_bclaimspouseamount", 1}},
             {{"fld_base_amount", 0},
              {"fld_spouse_base_amt", 0},
              {"fld_dep_base_amt", 0},
              {"fld_after_58200", 0},
              {"fld_caregiver", 0},
              {"fld_disability", 0},
              {"fld_disability_transfer", 0}}},
        });
}

// The nine entries after fld_after_58200 add up to 9,991. Adoption brings that to 23,991, and the
// personal amounts to 33,829. Later amounts make it 56,000, medical expenses 60,000, and 10.8% of
// that is the credit of 6,480.
TEST(MB428, CreditsDownToLine69)
{
    // Both provinces use this list, so the different results come from the province. The 777 in
    // fld_b4_58440 is expected to stay as it is and out of the 56,000.
    const Entries everyLine = {{"fld_tax_inc_tax", 20000},
                               {"fld_after_58200", 9838},
                               {"fld_cpp_emp", 2000},
                               {"fld_cpp_emp_rc269", 1},
                               {"fld_cpp_self", 300},
                               {"fld_ei", 800},
                               {"fld_5829", 40},
                               {"fld_5830", 3000},
                               {"fld_5845", 2900},
                               {"fld_5839", 500},
                               {"fld_5841", 450},
                               {"fld_pension_inc", 1000},
                               {"fld_caregiver", 3605},
                               {"fld_b4_58440", 777},
                               {"fld_disability", 6180},
                               {"fld_disability_transfer", 5000},
                               {"fld_studentloan", 120},
                               {"fld_tuition", 2400},
                               {"fld_spouse_transfer", 700},
                               {"fld_6147", 166},
                               {"fld_medexpense", 4200},
                               {"fld_5872", 1000},
                               {"fld_345FromS9", 1000},
                               {"fld_347FromS9", 500},
                               {"fld_6151", 500},
                               {"fld_Line427FromS1", 300},
                               {"fld_fromT691", 400},
                               {"fld_6140", 600},
                               {"fld_6080", 1000}};
    // The medical threshold is 3% of net income, at most 1,728: 57,500 gives 1,725, but 57,700
    // would give 1,731. Half of fld_fromT691 is added as minimum tax after the credits have
    // stopped at 0, so credits larger than the tax still leave 200. In the last case the stale
    // amounts prove that the T2203 lines are cleared.
    ExpectCalculations<MB428>(
        &MB428::CalculateCreditsAndTax,
        {
            {"an amount on every line",
             {Earning<40000>, AdoptedTwoChildren, TuitionFromAChild, Dividends},
             everyLine,
             {{"fld_adoption", 14000},
              {"fld_after_58330", 23991},
              {"fld_b4_58360", 33829},
              {"fld_b4_58360_1", 33829},
              {"fld_b4_58440", 777},
              {"fld_5860", 3000},
              {"fld_b4_med", 56000},
              {"fld_after_5868", 1200},
              {"fld_before_5872", 3000},
              {"fld_5876", 4000},
              {"fld_5880", 60000},
              {"fld_nonref_rate", 0.108},
              {"fld_5884", 6480},
              {"fld_345S9_credit", 108},
              {"fld_347S9_credit", 87},
              {"fld_5896", 195},
              {"fld_6150", 6675},
              {"fld_tax_beforecal", 20000},
              {"fld_after_6151", 20500},
              {"fld_nonref_credit_1", 6675},
              {"fld_6152", 167.835},
              {"fld_6154", 150},
              {"fld_after_6154", 6992.835},
              {"fld_before_AMT", 13507.165},
              {"fld_minimum_tax", 200},
              {"fld_after_t691", 13707.165},
              {"fld_before_6140", 13707.165},
              {"fld_polcredit", 400},
              {"fld_before_6080", 13307.165},
              {"fld_b4_T2036", 12307.165}}},
            {"the same outside Manitoba",
             {LivesInOntario, Earning<40000>, AdoptedTwoChildren, TuitionFromAChild, Dividends},
             everyLine,
             {{"fld_5830", 0},
              {"fld_5845", 0},
              {"fld_5839", 0},
              {"fld_5841", 0},
              {"fld_adoption", 0},
              {"fld_after_58330", 3141},
              {"fld_pension_inc", 0},
              {"fld_b4_med", 34150},
              {"fld_6152", 0}}},
            {"tuition from a child follows the basic amount", {TuitionFromAChild, PartYear}, {}, {{"fld_5860", 750}}},
            {"no days to divide by", {TuitionFromAChild, NoDays}, {}, {{"fld_5860", 0}, {"fld_b4_T2036", 0}}},
            {"medical threshold just under its maximum",
             {Earning<57500>},
             {{"fld_medexpense", 2000}},
             {{"fld_after_5868", 1725}, {"fld_before_5872", 275}}},
            {"medical threshold at its maximum, above the expenses",
             {Earning<57700>},
             {{"fld_medexpense", 1000}, {"fld_5872", 50}},
             {{"fld_after_5868", 1728}, {"fld_before_5872", 0}, {"fld_5876", 50}}},
            {"negative medical expenses of dependants", {}, {{"fld_5872", -50}}, {{"fld_5876", 0}}},
            {"credits above the tax do not reduce the minimum tax",
             {},
             {{"fld_tax_inc_tax", 500}, {"fld_after_58200", 9838}, {"fld_fromT691", 400}},
             {{"fld_before_AMT", 0}, {"fld_after_t691", 200}}},
            {"labour-sponsored funds above the maximum",
             {},
             {{"fld_tax_inc_tax", 5000}, {"fld_6080", 2500}},
             {{"fld_6080", 1800}, {"fld_b4_T2036", 3200}}},
            {"reductions stop at 0",
             {},
             {{"fld_tax_inc_tax", 100}, {"fld_6140", 400}, {"fld_6080", 50}},
             {{"fld_before_6080", 0}, {"fld_b4_T2036", 0}}},
            {"of Form T2203 only the share is kept",
             {},
             {{"fld_t2203_mb_percent", 60}},
             {{"fld_t2203_mb_percent", 60},
              {"fld_t2203_mb_54", 0},
              {"fld_t2203_line58335836", 0},
              {"fld_t2203_line58335836_credit", 0},
              {"fld_t2203_DivCredit", 0},
              {"fld_t2203_after_DivCredit", 0},
              {"fld_t2203_not_mb_percent", 0},
              {"fld_t2203_line_tmp28", 0},
              {"fld_t2203_line_tmp29", 0}}},
        });
}

TEST(MB428, PoliticalContributionCredit)
{
    // Values on both sides of each bend: 75% up to 400, 50% of the next 350, then 0.3333 of the
    // rest, and a flat 1,000 above 2,325. The rate is not an exact third, hence 475 + 1,575 x
    // 0.3333 = 999.9475.
    const std::pair<double, double> cases[] = {{0, 0},          {400, 300},       {401, 300.5}, {750, 475},
                                               {751, 475.3333}, {2325, 999.9475}, {2326, 1000}};
    for (const auto& [contributions, credit] : cases) {
        MB428 form;
        form.fld_6140 = contributions;
        form.CalculateCreditsAndTax();
        EXPECT_NEAR(form.fld_polcredit, credit, 0.000001) << contributions;
    }
}

// Every reduction starts from the balance left by the one before: 1,000 - 300 - 200 - 100 - 40 - 5
// = 355. The calls below must therefore keep their order.
TEST(MB428, ReductionsDownToManitobaTax)
{
    const auto applyCredits = [](MB428& form) {
        form.ApplyForeignTaxCredit();
        form.ApplyCommunityEnterpriseCredit();
        form.ApplySmallBusinessVentureCredit();
        form.ApplyEmployeeSharePurchaseCredit();
        form.ApplyMineralExplorationCredit();
    };
    const Entry tax{"fld_b4_T2036", 1000};
    const Entry foreignCredit{"fld_foreign_tax_credit", 300};
    // A refused credit is also cleared from its field, and the tax of 1,000 goes on whole.
    const Entries foreignCreditRefused = {{"fld_foreign_tax_credit", 0}, {"fld_b4_6085", 1000}};
    // An entry above a maximum is cut in its own field, 30,000 to 27,000 and 70,000 to 67,500.
    // Minimum tax of 0.009 or of -5 blocks the foreign credit, while 0.0089 counts as nothing.
    ExpectCalculations<MB428>(
        applyCredits,
        {
            {"each credit in turn",
             {},
             {tax, foreignCredit, {"fld_60830", 200}, {"fld_60850", 100}, {"fld_60860", 40}, {"fld_60920", 5}},
             {{"fld_b4_6085", 700},
              {"fld_b4_6092", 500},
              {"fld_b4_60860", 400},
              {"fld_b4_6083", 360},
              {"fld_mb_tax", 355}}},
            {"only lines 72 and 74 have a maximum",
             {},
             {{"fld_b4_T2036", 300000},
              {"fld_60830", 30000},
              {"fld_60850", 70000},
              {"fld_60860", 80000},
              {"fld_60920", 90000}},
             {{"fld_60830", 27000},
              {"fld_b4_6092", 273000},
              {"fld_60850", 67500},
              {"fld_b4_60860", 205500},
              {"fld_mb_tax", 35500}}},
            {"each stops at 0",
             {},
             {{"fld_b4_T2036", 100},
              foreignCredit,
              {"fld_60830", 1},
              {"fld_60850", 1},
              {"fld_60860", 1},
              {"fld_60920", 1}},
             {{"fld_b4_6085", 0}, {"fld_b4_6092", 0}, {"fld_b4_60860", 0}, {"fld_b4_6083", 0}, {"fld_mb_tax", 0}}},
            {"minimum tax too small to count",
             {},
             {tax, foreignCredit, {"fld_fromT691", 0.0089}},
             {{"fld_b4_6085", 700}}},
            {"minimum tax", {}, {tax, foreignCredit, {"fld_fromT691", 0.009}}, foreignCreditRefused},
            {"negative minimum tax", {}, {tax, foreignCredit, {"fld_fromT691", -5}}, foreignCreditRefused},
            {"outside Manitoba", {LivesInOntario}, {tax, foreignCredit}, foreignCreditRefused},
        });
}

const QString kInfirmTwice = "Same dependants were selected for field 58200 (Infirm dependant amount).";
const QString kCaredForTwice = "Same dependants were selected for field 58400 (caregiver amount).";
// %1 is the slot that names the dependant, from 1 to 3, not the dependant's own number.
const QString kNotInfirm = "Dependant %1 for field 58200/58175 is not qualified for infirm dependant amount.";
const QString kNotCaredFor = "Dependant %1 for field 58400 is not qualified for the caregiver amount.";
const QString kOnBothLines = "Field 58200 and 58400 cannot claim same dependant.";
const QString kBothVolunteerAmounts = "Field 5830 and 5845 cannot be claimed at the same time.";

TEST(MB428, WhoQualifiesAsADependant)
{
    const struct
    {
        const char* name;
        int birthYear;
        int relationship;
        bool infirm;
        bool forLine17;
        bool forLine32;
    } cases[] = {
        {"infirm at 17", 2003, RELATIONSHIP_CHILD, true, false, false},
        {"infirm at 18", 2002, RELATIONSHIP_CHILD, true, true, true},
        {"well at 18", 2002, RELATIONSHIP_CHILD, false, false, false},
        {"father of 64", 1956, RELATIONSHIP_FATHER, false, false, false},
        {"father of 65", 1955, RELATIONSHIP_FATHER, false, false, true},
        {"grandmother of 90", 1930, RELATIONSHIP_GRANDMOTHER, false, false, true},
        {"child of 70", 1950, RELATIONSHIP_CHILD, false, false, false},
    };
    for (const auto& [name, birthYear, relationship, infirm, forLine17, forLine32] : cases) {
        SCOPED_TRACE(name);
        MB428 form;
        const int dependant = form.AddDependant(birthYear, relationship, infirm);
        form.NameInfirmDependants({0, dependant, 0});
        EXPECT_EQ(Errors(form), forLine17 ? Messages{} : Messages{kNotInfirm.arg(2)});
        // Without this reset the first line's message would remain, and naming the same person on
        // both lines could add another.
        form.NameInfirmDependants({});
        form.NameCaredForDependants({0, 0, dependant});
        EXPECT_EQ(Errors(form), forLine32 ? Messages{} : Messages{kNotCaredFor.arg(3)});
    }
}

TEST(MB428, ChoiceOfDependants)
{
    // Dependants 1 and 2 qualify for both lines, and dependant 3 for neither.
    const struct
    {
        const char* name;
        std::array<int, 3> infirm;
        std::array<int, 3> caredFor;
        // Order matters in the comparison: repeats, unqualified slots line by line, then the
        // overlap between the lines.
        Messages expected;
    } cases[] = {
        {"one on each line", {1, 0, 0}, {2, 0, 0}, {}},
        {"repeated in the first two slots", {1, 1, 0}, {}, {kInfirmTwice}},
        {"repeated in the last two slots", {}, {1, 2, 2}, {kCaredForTwice}},
        {"three times is one message", {1, 1, 1}, {}, {kInfirmTwice}},
        {"two on both lines is one message", {0, 1, 2}, {1, 2, 0}, {kOnBothLines}},
        {"negative numbers name nobody", {-1, -1, 0}, {-1, 0, 0}, {}},
        {"past the end of the list", {4, 3, 0}, {0, 0, 1000}, {kNotInfirm.arg(2)}},
        {"everything at once",
         {3, 0, 3},
         {3, 3, 0},
         {kInfirmTwice, kCaredForTwice, kNotInfirm.arg(1), kNotInfirm.arg(3), kNotCaredFor.arg(1), kNotCaredFor.arg(2),
          kOnBothLines}},
    };
    // Numbers past the end are ignored like negative ones: of {4, 3, 0}, just dependant 3 in the
    // second slot is reported.
    for (const auto& [name, infirm, caredFor, expected] : cases) {
        MB428 form;
        form.AddDependant(1990, RELATIONSHIP_OTHER, true);
        form.AddDependant(1980, RELATIONSHIP_OTHER, true);
        form.AddDependant(2015, RELATIONSHIP_CHILD, false);
        form.NameInfirmDependants(infirm);
        form.NameCaredForDependants(caredFor);
        EXPECT_EQ(Errors(form), expected) << name;
    }
}

TEST(MB428, WithoutADependantListNobodyIsUnqualified)
{
    // The plain form is used because the MB428 constructor would give it a household.
    TaxData_MB_Tax form;
    form.fld_5820_dep1.m_dependantNo = 1;
    // Differs from the number above, so that the overlap message has no reason to appear.
    form.fld_5840_dep1.m_dependantNo = 2;
    EXPECT_EQ(Errors(form), Messages{});
}

TEST(MB428, OnlyOneVolunteerAmount)
{
    // An amount of 0.009 counts as claimed whatever its sign, and 0.0089 does not. This message
    // follows those about dependants.
    ExpectErrors<MB428>({
        {"both, of either sign", {}, {{"fld_5830", -0.009}, {"fld_5845", 0.009}}, {kBothVolunteerAmounts}},
        {"firefighter", {}, {{"fld_5830", 3000}, {"fld_5845", 0.0089}}, {}},
        {"search and rescue", {}, {{"fld_5845", 3000}}, {}},
        {"after the dependants' messages",
         {ClaimsOneDependantOnThreeLines},
         {{"fld_5830", 3000}, {"fld_5845", -3000}},
         {kOnBothLines, kBothVolunteerAmounts}},
    });
}

} // namespace
