/*
 * Tests the amounts that a Round leaves on the Manitoba forms and the T1, above all those settled
 * in the second pass: transfers from a spouse, the family tax benefit, medical expenses, minimum
 * tax, credits and split income. Each test prepares a Return or one of the two returns derived
 * from it, runs the passes and compares fields with worked figures. The tests built on Taxpayer
 * start from its tax of 2160, so a change to its income or credits shifts their expected values.
 * Some run a second Round on the same return, to see that results of the first do not linger.
 */
#include "tests/manager/Return.h"

namespace {

using testing::DoubleNear;
using testing::Pointwise;

// Tax of 3240, less 10.8% of 9838 + 162, leaves 2160. The income is too high for a family tax benefit.
struct Taxpayer : Return
{
    Taxpayer()
    {
        t1.m_taxableIncome = t1.m_netIncome = 30000;
        t1.m_cppEmployment = 162;
    }
};

// The spouse's age amount is 3728 less 15% of 2000: 3428.
struct WithSeniorSpouse : Return
{
    WithSeniorSpouse()
    {
        t1.m_hasSpouse = true;
        t1.m_spouseBirthDate = BornAged(65);
        // This is 2000 above 27749, where the reduction of the age amount starts, so 300 comes
        // off.
        t1.m_spouseNetIncome = 29749;
    }

    TaxData_MB_Sch2& mbSch2 = AddMbSch2();
};

TEST(SecondTaxPass, AddsTheManitobaTaxToTheFederalTotal)
{
    Taxpayer r;
    // Stands for tax that is already in the total: the pass must add its 2160 to it, not overwrite
    // it.
    r.t1.m_provincialTax = 1000;
    r.Round();
    EXPECT_NEAR(r.mb428.fld_mb_tax, 2160, kTolerance);
    EXPECT_NEAR(r.t1.m_provincialTax, 3160, kTolerance);
}

TEST(SecondTaxPass, ClearsWhatCameFromAFormThatIsGone)
{
    Taxpayer r;
    // This return has no Schedule 2, T691 or foreign tax form to supply these amounts, so the 50s
    // must be reset to 0. Without a T2203 the Manitoba share goes to 100 percent.
    r.mb428.fld_spouse_transfer = r.mb428.fld_6151 = r.mb428.fld_fromT691 = r.mb428.fld_foreign_tax_credit = 50;
    r.Round();
    EXPECT_EQ(r.mb428.fld_spouse_transfer.m_value, 0);
    EXPECT_EQ(r.mb428.fld_6151.m_value, 0);
    EXPECT_EQ(r.mb428.fld_fromT691.m_value, 0);
    EXPECT_EQ(r.mb428.fld_foreign_tax_credit.m_value, 0);
    EXPECT_EQ(r.mb428.fld_t2203_mb_percent.m_value, 100);
}

TEST(SecondTaxPass, ProratesTheSpousesTransferAsAWhole)
{
    WithSeniorSpouse r;
    r.sch2.emplace().m_pensionTransfer = 572;
    // 183 of 366 days is one half. The age amount of 3428 and the pension transfer of 572 are
    // added first, and half of the 4000 is 2000.
    r.t1.m_amountProrateDays = 183;
    // The fraction tells truncation from rounding: the schedule must get 100, not 101.
    r.t1.m_baseProrateDays = 100.9;
    r.t1.m_totalProrateDays = 366;
    r.Round();
    EXPECT_NEAR(r.mbSch2.fld_1, 3428, kTolerance);
    EXPECT_NEAR(r.mb428.fld_spouse_transfer, 2000, kTolerance);
    EXPECT_EQ(r.mbSch2.m_baseProrateDays, 100);
    EXPECT_EQ(r.mbSch2.m_totalProrateDays, 366);

    // With no days to divide by there is no ratio, and the transfer must come out as 0.
    r.t1.m_totalProrateDays = 0;
    r.Round();
    EXPECT_EQ(r.mb428.fld_spouse_transfer.m_value, 0);
}

TEST(SecondTaxPass, KeepsATypedAgeAmountOnlyForAnImmigrantSpouseWhoFilesElsewhere)
{
    const struct
    {
        const char* name;
        bool spouseImmigrant, coupled;
        double line1;
    } cases[] = {
        {"immigrant, prepared elsewhere", true, false, 1000},
        {"immigrant, prepared together", true, true, 3428},
        {"no immigrant", false, false, 3428},
    };
    for (const auto& c : cases) {
        WithSeniorSpouse r;
        r.t1.m_spouseImmigrant = c.spouseImmigrant;
        r.t1.m_coupledReturn = c.coupled;
        // Marks the 1000 below as typed in. It survives only if the spouse is an immigrant and the
        // returns are not coupled; in the other cases the calculated 3428 replaces it.
        r.mbSch2.fld_overwrite_5902 = true;
        r.mbSch2.fld_1 = 1000;
        r.Round();
        EXPECT_NEAR(r.mbSch2.fld_1, c.line1, kTolerance) << c.name;
    }
}

// The spouse's income is set against the amounts, and what is left decides the claims. With a
// disability amount of 6180 and tuition of 500, an income of 6179.99 leaves 500.01, a cent more
// than the tuition, so the disability amount counts as transferred. An income of 6180 leaves
// exactly the tuition, and it does not.
TEST(SecondTaxPass, TellsMb428AWhichOfTheSpousesAmountsAreTransferred)
{
    const struct
    {
        const char* name;
        bool canClaimSpouse;
        int spouseAge; // the age amount is 3728 from 65
        double disability, tuition, spouseIncome;
        bool ageClaim, disabilityClaim;
    } cases[] = {
        {"a cent of the age amount is left", true, 65, 0, 0, 3727.99, true, false},
        {"the spouse uses up the age amount", true, 65, 6180, 0, 3728, false, true},
        {"only tuition is left", true, 64, 6180, 500, 6180, false, false},
        {"a cent more than tuition is left", true, 64, 6180, 500, 6179.99, false, true},
        {"neither amount", true, 64, 0, 500, 0, false, false},
        {"no spouse", false, 65, 6180, 0, 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Return r;
        TaxData_MB_Sch2& mbSch2 = r.AddMbSch2();
        // Being widowed in the year is enough for the spouse's amounts to count; the test does not
        // set m_hasSpouse.
        r.t1.m_widowedInTaxYear = c.canClaimSpouse;
        r.t1.m_spouseBirthDate = BornAged(c.spouseAge);
        r.t1.m_spouseTaxableIncome = c.spouseIncome;
        mbSch2.fld_3 = c.disability;
        mbSch2.fld_4 = c.tuition;
        r.Round();
        EXPECT_EQ(r.mb428A.fld_60700.m_value, c.ageClaim ? 2065 : 0);
        EXPECT_EQ(r.mb428A.fld_60710.m_value, c.disabilityClaim ? 2752 : 0);

        // Once the schedule is gone, the next round must take back both claims that it had set on
        // MB428-A. `mbSch2` must not be used after this.
        r.manager->DeleteForm(&mbSch2, true);
        r.Round();
        EXPECT_FALSE(r.mb428A.m_spouseAgeClaim || r.mb428A.m_spouseDisabilityClaim);
    }
}

TEST(SecondTaxPass, FillsTheFamilyTaxBenefit)
{
    Return r;
    r.t1.m_netIncome = 10000;
    r.t1.m_hasSpouse = true;
    r.t1.m_spouseNetIncome = 9000;
    r.AddDependant(10).m_netIncome = 1134;
    r.sch5 = {1, 1};
    r.t1.m_disabilityClaim = 1;
    r.t1.m_disabledDependant18Count = 2;
    r.t1.m_childCount = 3;
    // Halves the amounts. For the spouse that is half of 9134 − 9000, which is 67, and for the
    // dependant half of 9134 − 1134, which is 4000.
    r.t1.m_amountProrateDays = 183;
    r.Round();
    EXPECT_NEAR(r.mb428A.m_spouseAmount, 67, kTolerance);
    EXPECT_NEAR(r.mb428A.m_eligibleDependantAmount, 4000, kTolerance);
    EXPECT_EQ(r.mb428A.fld_60720.m_value, 1);
    EXPECT_EQ(r.mb428A.fld_60740.m_value, 2);
    EXPECT_EQ(r.mb428A.fld_60760.m_value, 3);
    // The 6 is the sum of the three counts checked above, 1 + 2 + 3. Before halving the benefit is
    // 21807.
    EXPECT_NEAR(r.mb428.fld_6147, 10903.5, kTolerance); // half of 3 × 2065 + 6 × 2752 − 900
}

// The income must exceed the spouse's by at least a cent, so half a cent more counts as equal and
// neither gives the claim. Without a spouse the claim is always allowed, and the spouse's income
// of 20000 is ignored, as the last case shows with an income of only 100.
TEST(SecondTaxPass, OnlyTheSpouseWithTheHigherIncomeClaimsTheChildren)
{
    const struct
    {
        const char* name;
        bool hasSpouse;
        double netIncome;
        bool higher;
    } cases[] = {
        {"a cent higher", true, 20000.01, true}, {"under a cent higher", true, 20000.005, false},
        {"equal", true, 20000, false},           {"lower", true, 100, false},
        {"no spouse", false, 100, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Return r;
        r.t1.m_hasSpouse = c.hasSpouse;
        r.t1.m_netIncome = c.netIncome;
        r.t1.m_spouseNetIncome = 20000;
        r.t1.m_childCount = 1;
        r.Round();
        EXPECT_EQ(r.mb428A.m_higherIncome, c.higher);
        EXPECT_EQ(r.mb428A.fld_60760.m_value, c.higher ? 1 : 0);
    }
}

TEST(SecondTaxPass, TakesMedicalExpensesMinimumTaxAndTheManitobaShare)
{
    Taxpayer r;
    r.t1.m_medicalExpenses = 1400; // 500 above 3% of net income
    // For a dependant the deduction is 3% of their own income, but at most 1728. Ada keeps 500 −
    // 300 = 200. For Ben 3% would be 2700, so the limit applies and 4028 − 1728 = 2300 remains.
    // Together they make the 2500 expected in fld_5872.
    r.dependants.m_dependants.push_back({"Ada", BornAged(80), RELATIONSHIP_MOTHER, 0, 10000, 500});  // less 300
    r.dependants.m_dependants.push_back({"Ben", BornAged(80), RELATIONSHIP_FATHER, 0, 90000, 4028}); // less 1728
    r.t691 = {800, 500};
    r.t2203 = {60};
    r.Round();
    EXPECT_NEAR(r.mb428.fld_5872, 2500, kTolerance);
    EXPECT_EQ(r.mb428.fld_t2203_mb_percent.m_value, 60);
    EXPECT_NEAR(r.mb428.fld_mb_tax, 1986, kTolerance); // 2160 − 10.8% of 3000 + half of 300

    // With the two figures swapped the difference is negative. It must count as 0 and not lower
    // the tax.
    r.t691 = {500, 800};
    r.Round();
    EXPECT_EQ(r.mb428.fld_fromT691.m_value, 0);
}

// Each form gives the smaller of its first figure and its rate times the tax given to it. The tax
// is 2160 − 160 = 2000, so the forms yield 40 (below half of 2000) and 60 (3% of 2000), and 1900
// remains. Under minimum tax there is no credit, and half of 800 − 500 is added to the 2000
// instead.
TEST(SecondTaxPass, AddsUpTheForeignTaxCredits)
{
    // A marker that no real tax would match: if it is still there after the round, the pass wrote
    // nothing to the form.
    constexpr double kUntouched = -1;
    const struct
    {
        const char* name;
        ENUMTYPE_PROVINCE province;
        std::optional<TaxData_T691> t691;
        double taxGiven, credit, line71;
    } cases[] = {
        {"Manitoban", PROVINCE_MB, {}, 2000, 100, 1900},
        {"T691 without additional tax", PROVINCE_MB, {{500, 500}}, 2000, 100, 1900},
        {"minimum tax", PROVINCE_MB, {{800, 500}}, kUntouched, 0, 2150},
        {"taxed mainly elsewhere", PROVINCE_NONE, {}, kUntouched, 0, 2000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Taxpayer r;
        r.t1.m_province = c.province;
        r.t691 = c.t691;
        r.mb428.fld_6080 = 160;
        TaxData_T2209_2036 allOf40{40, 0.5, kUntouched};
        TaxData_T2209_2036 threePercent{900, 0.03, kUntouched};
        r.t2036List = {&allOf40, &threePercent};
        r.Round();
        EXPECT_NEAR(allOf40.m_provincialTaxBeforeFtc, c.taxGiven, kTolerance);
        EXPECT_NEAR(threePercent.m_provincialTaxBeforeFtc, c.taxGiven, kTolerance);
        EXPECT_NEAR(r.mb428.fld_foreign_tax_credit, c.credit, kTolerance);
        EXPECT_NEAR(r.mb428.fld_b4_6085, c.line71, kTolerance);
    }
}

// Traced for "gaps in the chain": T1256-1 claims its 300 and leaves 1700, and T1241 can use only
// that much of its 5000. The missing forms neither claim anything nor break the chain.
TEST(SecondTaxPass, GivesEachInvestmentCreditTheTaxThatTheOneBeforeLeft)
{
    // T1256, T1256-1, T1256-2 and T1241, against 2000 of tax. A form with nothing available is left out.
    const struct
    {
        const char* name;
        std::array<double, 4> available, claimed;
        double tax;
    } cases[] = {
        {"none", {0, 0, 0, 0}, {0, 0, 0, 0}, 2000},
        {"all fit", {200, 300, 400, 500}, {200, 300, 400, 500}, 600},
        {"gaps in the chain", {0, 300, 0, 5000}, {0, 300, 0, 1700}, 0},
        {"T1256 takes the rest", {5000, 300, 400, 500}, {2000, 0, 0, 0}, 0},
        {"T1256-1 takes the rest", {200, 5000, 400, 500}, {200, 1800, 0, 0}, 0},
        {"T1256-2 takes the rest", {200, 300, 5000, 500}, {200, 300, 1500, 0}, 0},
        {"T1241 takes the rest", {200, 300, 400, 5000}, {200, 300, 400, 1100}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Taxpayer r;
        // Takes 160 off the 2160 before the investment credits get their turn, which leaves the
        // round 2000.
        TaxData_T2209_2036 t2036{160, 1};
        r.t2036List = {&t2036};
        if (c.available[0])
            r.Add<TaxData_T1256New>(FORM_T1256).fld_line1 = c.available[0];
        if (c.available[1])
            r.Add<TaxData_T1256_1>(FORM_T1256_1).fld_unusedlastyear = c.available[1];
        if (c.available[2])
            r.Add<TaxData_T1256_2>(FORM_T1256_2).fld_UnusedAmount = c.available[2];
        if (c.available[3])
            r.Add<TaxData_T1241New>(FORM_T1241).fld_carryforward = c.available[3];
        TaxData_MB_Tax& mb428 = r.mb428;
        // Old values in all four lines, so that a line whose form is missing passes only if the
        // round clears it.
        mb428.fld_60830 = mb428.fld_60850 = mb428.fld_60860 = mb428.fld_60920 = 99;

        r.Round();

        const std::array<double, 4> claimed = {mb428.fld_60830, mb428.fld_60850, mb428.fld_60860, mb428.fld_60920};
        EXPECT_THAT(claimed, Pointwise(DoubleNear(kTolerance), c.claimed));
        EXPECT_NEAR(r.t1.m_provincialTax, c.tax, kTolerance);
    }
}

// Two results compete here. The ordinary calculation, with every credit taken off, gives 2373.12.
// The tax on split income, less only the disability and foreign tax credits, gives 4213.12. The
// higher one becomes the tax, so the 4000 from T1241 cannot push it below that floor.
TEST(SecondTaxPass, LetsT1206HaveTheLastWordOnSplitIncome)
{
    Taxpayer r;
    r.t1206.emplace().m_mbSplitIncomeTax = 5000;
    r.mb428.fld_5844.m_claim = true; // 6180
    r.AddDependant(30);
    r.t1.m_disabilityTransferDependantNo1 = 1;
    // The dependant's income uses up 6000 of 6180 and leaves 180 to transfer. With the taxpayer's
    // own 6180 that makes 6360, and 10.8% of it is 686.88.
    r.mb428.fld_5848_dep1.m_taxableIncome = 6000; // 180; the two are worth 686.88
    TaxData_T2209_2036 t2036{100, 1};
    r.t2036List = {&t2036};
    r.Add<TaxData_T1241New>(FORM_T1241).fld_carryforward = 4000;

    r.Round();

    // Only the taxpayer's own amount is expected here, without the 180 transferred from the
    // dependant.
    EXPECT_NEAR(r.t1206->m_mbDisabilityAmount, 6180, kTolerance);
    EXPECT_NEAR(r.t1206->m_mbTaxBefore, 2373.12, kTolerance); // 2160 + 5000 − 686.88 − 100 − 4000
    EXPECT_NEAR(r.mb428.fld_mb_tax, 4213.12, kTolerance);     // 5000 − 686.88 − 100
    EXPECT_NEAR(r.t1.m_provincialTax, 4213.12, kTolerance);
}

} // namespace
