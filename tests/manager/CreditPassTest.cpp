/*
 * Checks how ticked claims, typed amounts and federal figures turn into Manitoba credits. A test
 * sets inputs on the federal t1 and on mb479, runs the manager, and reads the results back from
 * the same objects. The pass fills lines of MB479 and also adds the credits to the federal
 * m_provincialCredits, so a check of that total depends on what it held before the pass. The tests
 * with a struct table build a fresh Return for each row, which keeps one row's results out of the
 * next.
 */
#include "tests/manager/Return.h"

namespace {

TEST(InitCreditClaims, LeavesTheHousingCreditsToACouple)
{
    const struct
    {
        const char* name;
        bool hasSpouse, housingBefore, housingAfter;
    } cases[] = {
        {"single", false, false, true},
        {"couple", true, false, false},
        {"couple, already ticked", true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Return r;
        r.t1.m_hasSpouse = c.hasSpouse;
        // The personal box starts clear, so a true result can only come from the call. The two
        // housing boxes start from the row: a single person's go from false to true, while a
        // couple's stay as they were, ticked or not.
        r.mb479.fld_bClaimPersonCredit = false;
        r.mb479.fld_bClaimEduCredit = r.mb479.fld_bClaimSchCredit = c.housingBefore;
        r.manager->InitCreditClaims(&r.t1, nullptr);
        EXPECT_TRUE(r.mb479.fld_bClaimPersonCredit);
        EXPECT_EQ(bool(r.mb479.fld_bClaimEduCredit), c.housingAfter);
        EXPECT_EQ(bool(r.mb479.fld_bClaimSchCredit), c.housingAfter);
    }
}

TEST(CreditPass, WorksOutFamilyIncomeAndAddsTheCreditsToTheFederalTotal)
{
    Return r;
    r.mb479.fld_bClaimPersonCredit = true;
    r.t1.m_hasSpouse = true;
    r.t1.m_netIncome = 20000;
    r.t1.m_mb479NetIncomeDeduction = 1000;
    r.t1.m_netIncomeAddition = 500;
    r.t1.m_uccbRepayment = 10;
    r.t1.m_rdspRepayment = 20;
    r.t1.m_uccb = 100;
    r.t1.m_rdspIncome = 200;
    r.t1.m_spouseNetIncome = 8000;
    r.t1.m_spouseNetIncomeDeduction = 300;
    r.t1.m_spouseUccbRepayment = 40;
    r.t1.m_spouseRdspRepayment = 80;
    r.t1.m_spouseUccb = 400;
    r.t1.m_spouseRdspIncome = 800;
    // Starting both at 1000 tells adding from replacing. The credits grow from their 1000, whereas
    // the family income must drop it and end at 25850, not 26850.
    r.t1.m_provincialCredits = r.t1.m_mbFamilyIncome = 1000;

    r.CreditPass();

    // Deductions and benefits come off, the addition and the repayments go on: 20000 − 1000 + 500
    // + 10 + 20 − 100 − 200 = 19230. For the spouse it is 8000 − 300 + 40 + 80 − 400 − 800 = 6620.
    EXPECT_EQ(r.mb479.fld_after_UCCB.m_value, 19230);
    EXPECT_EQ(r.mb479.fld_spouse_after_UCCB.m_value, 6620);
    EXPECT_EQ(r.t1.m_mbFamilyIncome, 25850);
    EXPECT_NEAR(r.t1.m_provincialCredits, 1131.5, kTolerance); // 1000 + 2 × 195 − 258.50
}

TEST(CreditPass, PassesOnEachStatusAndNoOther)
{
    const struct
    {
        void (*arrange)(Return&);
        const char* flags;
    } cases[] = {
        {[](Return& r) { r.t1.m_birthDate = BornAged(54); }, ""},
        {[](Return& r) { r.t1.m_birthDate = BornAged(55); }, "over54 "},
        {[](Return& r) { r.t1.m_birthDate = BornAged(65); }, "over54 senior "},
        {[](Return& r) { r.t1.m_hasSpouse = true; }, "spouse "},
        {[](Return& r) { r.t1.m_widowedInTaxYear = true; }, "widowed "},
        {[](Return& r) { r.t1.m_spouseBirthDate = BornAged(65); }, "seniorSpouse "},
        {[](Return& r) { r.t1.m_spouseNonResident = 1; }, "spouseAbroad "},
        {[](Return& r) { r.sch5.emplace().m_claimSpouseAmount = 1; }, ""},
        {[](Return& r) { r.sch5.emplace().m_eligibleDependantNo = 1; }, "dependant "},
    };
    // Age 65 sets both age flags, since it is also over 54. A spouse amount claimed on Schedule 5
    // sets none of the flags.
    for (const auto& c : cases) {
        Return r;
        c.arrange(r);
        r.CreditPass();
        // The names of the set flags are joined in the order of the list below, each with its
        // trailing space, so the expected strings must keep that order. Comparing the whole string
        // also catches a flag that should have stayed clear.
        std::string flags;
        for (const auto& [name, isSet] : {std::pair{"over54 ", r.mb479.m_ageOver54},
                                          {"senior ", r.mb479.m_ageNotUnder65},
                                          {"spouse ", r.mb479.m_hasSpouse},
                                          {"widowed ", r.mb479.m_widowedInTaxYear},
                                          {"seniorSpouse ", r.mb479.m_spouseAgeNotUnder65},
                                          {"spouseAbroad ", bool(r.mb479.fld_ws_bSpouseNonResident)},
                                          {"dependant ", r.mb479.m_eligibleDependantClaimed}})
            flags += isSet ? name : "";
        EXPECT_EQ(flags, c.flags);
    }
}

TEST(CreditPass, ProratesByTheDaysForAmounts)
{
    Return r;
    // 183 of 366 days is exactly one half: 1000 × 40% × 183 / 366 = 200.
    r.t1.m_amountProrateDays = 183;
    r.mb479.fld_61268 = 1000;
    r.CreditPass();
    EXPECT_NEAR(r.t1.m_provincialCredits, 200, kTolerance); // half of 40% of the fertility expenses
}

TEST(CreditPass, CountsTheFederalDisabilityClaim)
{
    const struct
    {
        const char* name;
        int federalClaim;
        double typed, count;
    } cases[] = {
        {"none typed", 1, 0, 1},
        {"a fraction typed", 1, 0.5, 1},
        {"more typed", 1, 3, 3},
        {"no federal claim", 0, 0, 0},
    };
    // A federal claim raises the count to at least 1, so 0 and 0.5 both become 1 while 3 stays 3.
    for (const auto& c : cases) {
        Return r;
        r.mb479.fld_bClaimPersonCredit = true;
        r.t1.m_disabilityClaim = c.federalClaim;
        r.mb479.fld_6095 = c.typed;
        r.CreditPass();
        EXPECT_EQ(r.mb479.fld_6095.m_value, c.count) << c.name;
    }
}

TEST(CreditPass, FederalRentAssistReplacesTheTypedAmount)
{
    Return r;
    for (const auto& [federal, line54] : {std::pair{120.0, 120}, {0.005, 75}, {-120, 75}}) {
        r.t1.m_rentAssist = federal;
        // The pass overwrites this line when it takes the federal amount, so 75 is typed again on
        // each turn. 120 replaces it; 0.005 and −120 do not count as an amount and leave it alone.
        r.mb479.fld_61250 = 75;
        r.CreditPass();
        EXPECT_EQ(r.mb479.fld_61250.m_value, line54) << federal;
    }
}

TEST(CreditPass, TakesTheRefundableCreditsFromTheFormsThatExist)
{
    Return r;
    auto& t1299 = r.Add<CTaxData_T1299>(FORM_T1299);
    auto& t1256 = r.Add<TaxData_T1256New>(FORM_T1256);
    auto& t1256_2 = r.Add<TaxData_T1256_2>(FORM_T1256_2);
    t1299.fld_money_inadv = 1000;
    t1299.fld_print_cost2 = 200;
    t1256.fld_6845 = 50;
    t1256.fld_line1 = 9000; // not refundable
    t1256_2.fld_Line1 = 30000;
    r.CreditPass();
    EXPECT_NEAR(r.mb479.fld_6143, 430, kTolerance);
    EXPECT_EQ(r.mb479.fld_6135.m_value, 50);
    EXPECT_EQ(r.mb479.fld_6137.m_value, 27000);
    // The three lines add up to 430 + 50 + 27000 = 27480, so the 9000 on T1256 has not slipped in.
    EXPECT_NEAR(r.t1.m_provincialCredits, 27480, kTolerance);

    // The forms are deleted directly and not through the manager. The next pass has to notice that
    // they are gone and bring the credit down to 0 instead of repeating the earlier amounts.
    delete &t1299;
    delete &t1256;
    delete &t1256_2;
    r.CreditPass();
    EXPECT_EQ(r.mb479.fld_mb_credit.m_value, 0);
}

TEST(CreditPass, IdentifiesThePublisherFromTheFederalReturn)
{
    Return r;
    auto& t1299 = r.Add<CTaxData_T1299>(FORM_T1299);
    // Text on all three lines shows that the pass replaces what is there and does not merely fill
    // blanks.
    t1299.fld_name = t1299.fld_SIN = t1299.fld_addr = CString("typed");
    r.t1.m_firstName = "Sam";
    r.t1.m_lastName = "Example";
    r.t1.m_sin = "000000000";
    r.t1.m_address = "1 Main Street";
    r.CreditPass();
    EXPECT_EQ(t1299.fld_name.m_value.Text(), QString("Sam Example"));
    EXPECT_EQ(t1299.fld_SIN.m_value.Text(), QString("000000000"));
    EXPECT_EQ(t1299.fld_addr.m_value.Text(), QString("1 Main Street"));
}

} // namespace
