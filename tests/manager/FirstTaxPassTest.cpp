/*
 * Follows federal figures through the first pass into MB428, MB428-A, MB479 and the Manitoba
 * Schedules 2 and 11, and covers the disability claim that the two returns share. A test changes
 * the federal side, runs FirstPass and compares the Manitoba fields. Several tests run the pass
 * again on the same Return after changing or removing a source, because a stale value must be
 * replaced and not just left. The later tests call SyncSharedField directly, where the form that
 * was edited decides which way the claim is copied.
 */
#include "tests/manager/Return.h"

namespace {

TEST(FirstTaxPass, FindsTheBracket)
{
    const struct
    {
        const char* name;
        double income, threshold, rate, taxAtThreshold, tax;
    } cases[] = {
        {"no income", 0, 0, 0.108, 0, 0},
        {"top of the first", 33389, 0, 0.108, 0, 3606.012},
        {"a cent into the second", 33389.01, 33389, 0.1275, 3606, 3606.001275},
        {"top of the second", 72164, 33389, 0.1275, 3606, 8549.8125},
        {"a cent into the third", 72164.01, 72164, 0.174, 8550, 8550.00174},
    };
    // A threshold still belongs to the bracket below it. The tax at each threshold is a whole
    // dollar amount, so the tax dips slightly on crossing: 33389 × 0.108 = 3606.012, but one cent
    // more gives 3606 + 0.01 × 0.1275 = 3606.001275.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Return r;
        r.t1.m_taxableIncome = c.income;
        r.FirstPass();
        EXPECT_EQ(r.mb428.fld_basic_inc.m_value, c.threshold);
        EXPECT_EQ(r.mb428.fld_rate.m_value, c.rate);
        EXPECT_EQ(r.mb428.fld_base_tax.m_value, c.taxAtThreshold);
        EXPECT_NEAR(r.mb428.fld_tax_inc_tax, c.tax, kTolerance);
    }
}

TEST(FirstTaxPass, CopiesEachFederalAmountToItsLine)
{
    Return r;
    const struct
    {
        const char* name;
        double &federal, &manitoba;
    } copies[] = {
        {"taxable income", r.t1.m_taxableIncome, r.mb428.fld_t1_260.m_value},
        {"net income", r.t1.m_netIncome, r.mb428.m_netIncome},
        {"spouse's net income", r.t1.m_spouseNetIncome, r.mb428.fld_Spouse236FromT1.m_value},
        {"CPP on employment", r.t1.m_cppEmployment, r.mb428.fld_cpp_emp.m_value},
        {"CPP from RC269", r.t1.m_cppEmploymentRc269, r.mb428.fld_cpp_emp_rc269.m_value},
        {"CPP on self-employment", r.t1.m_cppSelfEmployment, r.mb428.fld_cpp_self.m_value},
        {"EI on employment", r.t1.m_eiPremiums, r.mb428.fld_ei.m_value},
        {"EI on self-employment", r.t1.m_eiSelfEmployment, r.mb428.fld_5829.m_value},
        {"firefighters", r.t1.m_volunteerFirefighter, r.mb428.fld_5830.m_value},
        {"search and rescue", r.t1.m_searchRescueVolunteer, r.mb428.fld_5845.m_value},
        {"pension", r.t1.m_pensionAmount, r.mb428.fld_pension_inc.m_value},
        {"student loans", r.t1.m_studentLoanInterest, r.mb428.fld_studentloan.m_value},
        {"line 40427", r.t1.m_line40427, r.mb428.fld_Line427FromS1.m_value},
        {"other dividends", r.t1.m_dividendAmount, r.mb428.fld_ws_6152.m_amount1},
        {"eligible dividends", r.dividendForm.emplace().m_dividendAmount, r.mb428.fld_ws_6152.m_amount2},
        {"donations, line 16", r.sch9.emplace().m_line16Amount, r.mb428.fld_345FromS9.m_value},
        {"donations, line 17", r.sch9->m_line17Amount, r.mb428.fld_347FromS9.m_value},
        {"basic days", r.t1.m_basicProrateDays, r.mb428.m_basicProrateDays},
        {"amount days", r.t1.m_amountProrateDays, r.mb428.m_amountProrateDays},
        {"base days", r.t1.m_baseProrateDays, r.mb428.m_baseProrateDays},
        {"total days", r.t1.m_totalProrateDays, r.mb428.m_totalProrateDays},
    };
    // Distinct values from 101 to 121 expose a figure copied to the wrong line. They also keep the
    // pension amount, 111, below its cap of 1000.
    double next = 100;
    for (const auto& copy : copies)
        copy.federal = ++next;
    // The addition goes into the net income on MB428-A alone, which becomes 102 + 5000 = 5102.
    // Both net income fields on MB428 stay at 102.
    r.t1.m_netIncomeAddition = 5000;
    r.sch5.emplace().m_eligibleDependantNo = 4;
    // The numbers are out of order on purpose, so that a transfer copied to the wrong slot shows
    // up.
    r.t1.m_disabilityTransferDependantNo1 = 3;
    r.t1.m_disabilityTransferDependantNo2 = 1;
    r.t1.m_disabilityTransferDependantNo3 = 2;

    r.FirstPass();

    for (const auto& copy : copies)
        EXPECT_EQ(copy.manitoba, copy.federal) << copy.name;
    EXPECT_EQ(r.mb428.m_netIncomeForAgeAmount, r.t1.m_netIncome);
    EXPECT_EQ(r.mb428A.fld_t1_236.m_value, r.t1.m_netIncome + 5000);
    EXPECT_EQ(r.mb428.fld_5816_dep.m_dependantNo, 4);
    EXPECT_EQ(r.mb428.fld_5848_dep1.m_dependantNo, 3);
    EXPECT_EQ(r.mb428.fld_5848_dep2.m_dependantNo, 1);
    EXPECT_EQ(r.mb428.fld_5848_dep3.m_dependantNo, 2);
}

TEST(FirstTaxPass, ClearsWhatCameFromAScheduleThatIsGone)
{
    Return r;
    // With a spouse on the return, the cleared spouse claim below comes from the missing Schedule
    // 5 and not from being single.
    r.t1.m_hasSpouse = true;
    r.mb428.fld_bclaimspouseamount = true;
    r.mb428.fld_5816_dep.m_dependantNo = 1;
    r.mb428.fld_ws_6152.m_amount2 = 500;
    NumberAmounts(r.mb428);
    r.FirstPass();
    EXPECT_FALSE(r.mb428.fld_bclaimspouseamount);
    EXPECT_EQ(r.mb428.fld_5816_dep.m_dependantNo, 0);
    EXPECT_EQ(r.mb428.fld_ws_6152.m_amount2, 0);
    EXPECT_EQ(r.mb428.fld_345FromS9.m_value, 0);
    EXPECT_EQ(r.mb428.fld_347FromS9.m_value, 0);
    EXPECT_EQ(r.mb428.fld_tuition.m_value, 0);
}

TEST(FirstTaxPass, PassesOnAgeAndMaritalStatus)
{
    const struct
    {
        const char* name;
        int age;
        bool hasSpouse, maritalChange, under18, senior;
    } cases[] = {
        {"minor", 17, false, false, true, false},
        {"married adult", 18, true, false, false, false},
        {"separated in the year", 64, false, true, false, false},
        {"senior", 65, false, false, false, true},
    };
    // The ages sit on both sides of each limit: 17 and 18 for a minor, 64 and 65 for a senior. The
    // senior flag has to reach MB428-A as well as MB428.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Return r;
        r.t1.m_birthDate = BornAged(c.age);
        r.t1.m_hasSpouse = c.hasSpouse;
        r.t1.m_maritalChange = c.maritalChange;
        r.FirstPass();
        EXPECT_EQ(r.mb428.m_hasSpouse, c.hasSpouse);
        EXPECT_EQ(r.mb428.m_hasMaritalChange, c.maritalChange);
        EXPECT_EQ(r.mb428.m_ageUnder18, c.under18);
        EXPECT_EQ(r.mb428.m_ageNotUnder65, c.senior);
        EXPECT_EQ(r.mb428A.m_ageNotUnder65, c.senior);
    }
}

TEST(FirstTaxPass, CapsThePensionAmount)
{
    Return r;
    for (const auto& [federal, manitoba] : {std::pair{999.99, 999.99}, {1000.01, 1000}}) {
        r.t1.m_pensionAmount = federal;
        r.FirstPass();
        EXPECT_EQ(r.mb428.fld_pension_inc.m_value, manitoba);
    }
}

TEST(FirstTaxPass, TakesTheFederalAdoptionWorksheetOnlyWithoutASpouse)
{
    for (const bool hasSpouse : {false, true}) {
        Return r;
        r.t1.m_hasSpouse = hasSpouse;
        // The two worksheets use different children, so the total tells replacing from merging.
        // Without a spouse the federal worksheet replaces the whole Manitoba one, giving 7000 and
        // not 7300; with a spouse the 300 stays.
        r.t1.m_adoptionWorksheet.m_childAmounts[5] = 7000;
        r.mb428.fld_ws58330.m_childAmounts[0] = 300;
        r.Round();
        EXPECT_EQ(r.mb428.fld_adoption.m_value, hasSpouse ? 300 : 7000);
        // Copying the worksheet must not carry over the federal field's name.
        EXPECT_EQ(r.mb428.fld_ws58330.m_name, QString("fld_ws58330")) << "the name that it is saved under";
    }
}

TEST(FirstTaxPass, NotesSocialAssistanceOnMb479)
{
    Return r;
    // The count starts at 0.009, just under a cent. The case that sets the flag comes first, so
    // the later ones also prove that the pass clears it again on the same return.
    for (const auto& [payments, received] : {std::pair{0.009, true}, {0.0089, false}, {-50, false}}) {
        r.t1.m_socialAssistance = payments;
        r.FirstPass();
        EXPECT_EQ(r.mb479.m_receivedSocialAssistance, received) << payments;
    }
}

TEST(FirstTaxPass, TakesStudiesFromTheFederalSchedule11)
{
    Return r;
    TaxData_MB_Sch11& mbSch11 = r.AddMbSch11();
    // Runs the pass anew before reading, so each call reflects the federal schedule as it stands
    // at that moment.
    const auto studies = [&] {
        r.FirstPass();
        return std::vector<double>{mbSch11.fld_2, mbSch11.fld_ColB_Edu_Month, mbSch11.fld_ColC_Edu_Month};
    };
    r.sch11.emplace().m_tuitionFees = 3000;
    r.sch11->m_partTimeMonths = 2;
    r.sch11->m_fullTimeMonths = 5;
    EXPECT_THAT(studies(), testing::ElementsAre(3000, 2, 5));

    // With this box set, part-time months count as full-time: 2 + 5 = 7, and none are left as
    // part-time.
    r.sch11->m_box32005 = 1;
    EXPECT_THAT(studies(), testing::ElementsAre(3000, 0, 7));

    // Losing the federal schedule zeroes the three amounts, but the flag set by the earlier pass
    // stays true.
    r.sch11.reset();
    EXPECT_THAT(studies(), testing::ElementsAre(0, 0, 0));
    EXPECT_TRUE(mbSch11.m_partTimeAsFullTime);
}

TEST(FirstTaxPass, RestatesIncomeAtTheLowestRateForSchedule11)
{
    const struct
    {
        const char* name;
        double income, addition, line7;
    } cases[] = {
        {"under a cent above the threshold", 33389.005, 0, 33389.005},
        {"a cent above it", 33389.01, 0, 33388.9007}, // 3606.001275 / 0.108
        {"first bracket with an addition", 33000, 500, 33500},
        {"second bracket with an addition", 50000, 500, 53499.0972}, // 5723.9025 / 0.108 + 500
    };
    for (const auto& c : cases) {
        Return r;
        TaxData_MB_Sch11& mbSch11 = r.AddMbSch11();
        r.t1.m_taxableIncome = c.income;
        // The additional income form is filled in only for a row with an amount, so the other rows
        // cover a return on which the test sets no such form.
        if (c.addition)
            r.incomeAddForm = {c.addition};
        r.FirstPass();
        EXPECT_NEAR(mbSch11.fld_7, c.line7, kTolerance) << c.name;
    }
}

TEST(FirstTaxPass, ClaimsTuitionAfterTheNineteenAmountsThatComeFirst)
{
    Return r;
    TaxData_MB_Sch11& mbSch11 = r.AddMbSch11();
    r.t1.m_taxableIncome = 25000;
    r.t1.m_birthDate = BornAged(70); // 9838 + 3728
    // Having a spouse also keeps the federal adoption worksheet out, so the 512 entered on the
    // Manitoba one below is what counts.
    r.t1.m_hasSpouse = true;
    r.sch5 = {1, 1};
    // The spouse and the eligible dependant are reduced from the same base: 9134 − 9000 = 134 and
    // 9134 − 8834 = 300.
    r.t1.m_spouseNetIncome = 9000;         // 134
    // Dependants are numbered from 1 in the order in which they are added, and the fields below
    // refer to them by that number. Reordering these calls would attach the claims to other
    // people.
    r.AddDependant(20).m_netIncome = 8834; // 300 as the eligible dependant
    r.AddDependant(30).m_netIncome = 8000;
    r.mb428.fld_5820_dep1.m_dependantNo = 2; // 720
    r.AddDependant(90).m_netIncome = 15000;
    r.mb428.fld_5840_dep1.m_dependantNo = 3; // 917
    r.mb428.fld_5844.m_claim = true;         // 6180
    r.t1.m_disabilityTransferDependantNo1 = 2;
    // The transfer is the disability amount less this income: 6180 − 6000 = 180.
    r.mb428.fld_5848_dep1.m_taxableIncome = 6000; // 180
    // The next ten amounts are the powers of two from 1 to 512, 1023 in all. If some are missing
    // from the total, the size of the gap tells which.
    r.t1.m_cppEmployment = 1;
    r.t1.m_cppEmploymentRc269 = 2;
    r.t1.m_cppSelfEmployment = 4;
    r.t1.m_eiPremiums = 8;
    r.t1.m_eiSelfEmployment = 16;
    r.t1.m_volunteerFirefighter = 32;
    r.t1.m_searchRescueVolunteer = 64;
    r.mb428.fld_5839 = 128;
    r.mb428.fld_5841 = 256;
    r.mb428.fld_ws58330.m_childAmounts[0] = 512;
    r.t1.m_pensionAmount = 1000;
    r.t1.m_studentLoanInterest = 77; // comes after tuition
    mbSch11.fld_1 = 200;
    r.sch11.emplace().m_tuitionFees = 3000;

    r.FirstPass();

    // 13566 + 134 + 300 + 720 + 917 + 6180 + 180 + 1023 + 1000 = 24020. That leaves 25000 − 24020
    // = 980 of income for tuition, well under the 3000 + 200 available, so 980 is claimed.
    EXPECT_NEAR(mbSch11.fld_8, 24020, kTolerance);
    EXPECT_NEAR(r.mb428.fld_tuition, 980, kTolerance);

    r.mb428.m_province = static_cast<ENUMTYPE_PROVINCE>(9);
    r.FirstPass();
    EXPECT_EQ(r.mb428.fld_adoption.m_value, 0) << "outside Manitoba";
}

TEST(FirstTaxPass, PreparesSchedule2)
{
    Return r;
    TaxData_MB_Sch2& mbSch2 = r.AddMbSch2();
    // Being widowed in the year is enough to claim from the spouse here, although m_hasSpouse is
    // not set.
    r.t1.m_widowedInTaxYear = true;
    r.t1.m_spouseBirthDate = BornAged(64);
    r.t1.m_spouseNetIncome = 51000;
    r.t1.m_spouseTaxableIncome = 50000;
    r.sch2 = {800, 6000};
    r.FirstPass();
    EXPECT_TRUE(mbSch2.m_canClaimSch2);
    EXPECT_TRUE(mbSch2.m_spouseAgeNotUnder18);
    EXPECT_FALSE(mbSch2.m_spouseAgeNotUnder65);
    EXPECT_EQ(mbSch2.m_spouseNetIncome, 51000);
    EXPECT_EQ(mbSch2.fld_2.m_value, 800);
    // The spouse's taxable income of 50000 is restated at the lowest rate, as on Schedule 11: 3606
    // + 16611 × 0.1275 = 5723.9025, divided by 0.108.
    EXPECT_NEAR(mbSch2.fld_6, 52999.0972, kTolerance); // 5723.9025 / 0.108

    // The second pass runs on the same forms, so the answers and the 800 from the first one have
    // to be withdrawn.
    r.t1.m_widowedInTaxYear = false;
    r.t1.m_spouseBirthDate = BornAged(17);
    r.sch2.reset();
    r.FirstPass();
    EXPECT_FALSE(mbSch2.m_canClaimSch2);
    EXPECT_FALSE(mbSch2.m_spouseAgeNotUnder18);
    EXPECT_EQ(mbSch2.fld_2.m_value, 0);
}

TEST(SyncSharedField, CopiesTheDisabilityClaimFromTheFormThatWasEdited)
{
    const struct
    {
        const char* name;
        bool skip;
        ENUMTYPE_FORM source;
        int federal, manitoba;
    } cases[] = {
        {"from the return", false, FORM_T1, 1, 1},     {"from MB428", false, FORM_MB_TAX, 0, 0},
        {"another form", false, FORM_MB_CREDIT, 1, 0}, {"skipped, the return", true, FORM_T1, 1, 0},
        {"skipped, MB428", true, FORM_MB_TAX, 1, 0},
    };
    // The two sides start out different, 1 on the federal return and no claim on MB428. Equal
    // values afterwards show which way the copy went; 1 and 0 show that nothing was copied.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Return r;
        r.t1.m_disabilityClaim = 1;
        r.manager->SyncSharedField(c.skip, c.source, &r.t1);
        EXPECT_EQ(r.t1.m_disabilityClaim, c.federal);
        EXPECT_EQ(r.mb428.fld_5844.m_claim.m_value, c.manitoba);
    }
}

TEST(SyncSharedField, AWithdrawnClaimTakesBackTheCountsThatItRaised)
{
    const auto nothing = [](Return&) {};
    const struct
    {
        const char* name;
        int claimedBefore, claimedNow;
        void (*prepare)(Return&);
        std::pair<double, double> counts, expected; // on MB428-A and on MB479
    } cases[] = {
        {"withdrawn", 1, 0, nothing, {1, 1}, {0, 0}},
        {"more claims on MB428-A", 1, 0, nothing, {2, 1}, {2, 0}},
        {"more claims on MB479", 1, 0, nothing, {1, 1.5}, {0, 1.5}},
        {"never claimed", 0, 0, nothing, {1, 1}, {1, 1}},
        {"still claimed", 1, 1, nothing, {1, 1}, {1, 1}},
        {"newly claimed", 0, 1, nothing, {1, 1}, {1, 1}},
        {"an infirm child", 1, 0, [](Return& r) { r.AddDependant(5).m_infirm = true; }, {1, 1}, {1, 1}},
        {"first transfer", 1, 0, [](Return& r) { r.t1.m_disabilityTransferDependantNo1 = 1; }, {1, 1}, {1, 1}},
        {"second transfer", 1, 0, [](Return& r) { r.t1.m_disabilityTransferDependantNo2 = 1; }, {1, 1}, {1, 1}},
        {"third transfer", 1, 0, [](Return& r) { r.t1.m_disabilityTransferDependantNo3 = 1; }, {1, 1}, {1, 1}},
    };
    // Only a count of exactly 1 is taken back, and each form is judged by itself: 2 on MB428-A
    // stays while the 1 on MB479 goes to 0. An infirm dependant or any of the three transfers can
    // account for the count, so then both stay.
    for (const auto& c : cases) {
        for (const ENUMTYPE_FORM source : {FORM_T1, FORM_MB_TAX}) {
            Return r;
            // A dependant who is not infirm must not stop the counts from being taken back.
            r.AddDependant(10); // who is not infirm
            c.prepare(r);
            // The edited form holds the new claim and the other still holds the old one. The
            // manager can tell a withdrawal only from that difference, so both must be set before
            // the call.
            r.t1.m_disabilityClaim = source == FORM_T1 ? c.claimedNow : c.claimedBefore;
            r.mb428.fld_5844.m_claim = source == FORM_T1 ? c.claimedBefore : c.claimedNow;
            std::tie(r.mb428A.fld_60720.m_value, r.mb479.fld_6095.m_value) = c.counts;
            r.manager->SyncSharedField(false, source, &r.t1);
            EXPECT_EQ(std::pair(r.mb428A.fld_60720.m_value, r.mb479.fld_6095.m_value), c.expected)
                << c.name << ", on form " << source;
        }
    }
}

TEST(SyncSharedField, CarriesAWithdrawalWithMb428Alone)
{
    Return r;
    // Taking back counts involves these two forms and the dependant list. Without them the claim
    // itself must still be copied and nothing may be dereferenced.
    r.manager->DeleteForm(&r.mb428A, true);
    r.manager->DeleteForm(&r.mb479, true);
    r.manager->m_depInfo = nullptr;
    r.t1.m_disabilityClaim = 1;
    r.manager->SyncSharedField(false, FORM_MB_TAX, &r.t1);
    EXPECT_EQ(r.t1.m_disabilityClaim, 0);
}

TEST(HasTaxBeforeAMT, CountsFromJustUnderACent)
{
    Return r;
    // NaN counts as no tax, just like a negative amount.
    for (const auto& [tax, hasTax] : {std::pair{0.009, true}, {0.0089, false}, {-5, false}, {qQNaN(), false}}) {
        r.mb428.fld_before_AMT = tax;
        EXPECT_EQ(r.manager->HasTaxBeforeAMT(), hasTax) << tax;
    }
}

} // namespace
