/*
 * Checks what a return's manager answers and stores by numeric id, and what it carries over from a
 * spouse's return. Each test builds its own returns, writes into form fields, calls the manager
 * and compares its answers or the receiving fields. Schedules 2 and 11 exist only where a test
 * adds them, and their absence is a case of its own. The spouse's fields have to be filled before
 * a sync.
 */
#include "tests/manager/Return.h"

// The ids are written as numbers: a manager of another province asks by the same ones.

namespace {

using testing::Pair;

// The result, and what became of a value that held -1.
std::pair<int, double> Amount(Return& r, int id)
{
    // Tells a call that wrote 0 from one that left the variable alone: a refused id gives (0, 0)
    // here, but (0, -1) from Flag.
    double value = -1;
    const int result = r.manager->GetFieldValue(id, &value);
    return {result, value};
}

std::pair<int, int> Flag(Return& r, int id)
{
    int value = -1;
    const int result = r.manager->GetIntFieldValue(id, &value);
    return {result, value};
}

TEST(LineIds, EachAmountIsAnsweredFromItsLine)
{
    Return r;
    TaxData_MB_Tax& mb428 = r.mb428;
    TaxData_MB_Sch11& mbSch11 = r.AddMbSch11();
    NumberAmounts(mb428);
    NumberAmounts(mbSch11);
    // The pairs hold doubles copied as the table is built, so both forms need their amounts by
    // then.
    const std::pair<int, double> lines[] = {
        {5804, mb428.fld_base_amount}, {5808, mb428.fld_age_amount},
        {5824, mb428.fld_cpp_emp},     {5824269, mb428.fld_cpp_emp_rc269},
        {5828, mb428.fld_cpp_self},    {5829, mb428.fld_5829},
        {5830, mb428.fld_5830},        {5832, mb428.fld_ei},
        {5833, mb428.fld_adoption},    {5836, mb428.fld_pension_inc},
        {5839, mb428.fld_5839},        {5841, mb428.fld_5841},
        {5844, mb428.fld_disability},  {5845, mb428.fld_5845},
        {5856, mb428.fld_tuition},     {5920, mbSch11.fld_20},
        {11001, mbSch11.fld_1},
    };
    for (const auto& [id, amount] : lines)
        EXPECT_THAT(Amount(r, id), Pair(1, amount)) << id;
    // The child is the last digit of the id and, less one, the array index: child 3 is id 583303,
    // element 2, amount 300.
    for (int child = 1; child <= 6; ++child) {
        mb428.fld_ws58330.m_childAmounts[child - 1] = child * 100;
        EXPECT_THAT(Amount(r, 583300 + child), Pair(1, child * 100));
    }
    // Besides unknown numbers, these are the ids just outside the six children and 14501, which is
    // answered as a flag but refused as an amount.
    for (const int id : {0, 5812, 583300, 583307, 14501})
        EXPECT_THAT(Amount(r, id), Pair(0, 0)) << id;
}

TEST(LineIds, WithoutSchedule11NothingIsTransferredAndThereIsNoLine1)
{
    Return r;
    EXPECT_THAT(Amount(r, 5920), Pair(1, 0));
    EXPECT_THAT(Amount(r, 11001), Pair(0, 0));
    EXPECT_EQ(r.manager->SetFieldValue(11001, 250), 0);
}

TEST(LineIds, OnlyLine1OfSchedule11CanBeSet)
{
    Return r;
    TaxData_MB_Sch11& mbSch11 = r.AddMbSch11();
    EXPECT_EQ(r.manager->SetFieldValue(11001, 250), 1);
    EXPECT_EQ(r.manager->SetFieldValue(5920, 99), 0);
    EXPECT_EQ(mbSch11.fld_1.m_value, 250);
    EXPECT_EQ(mbSch11.fld_20.m_value, 0);
}

TEST(LineIds, FlagsAreAnsweredAsZeroOrOne)
{
    Return r;
    // The second member is a reference, so assigning to box changes the form although the array is
    // const.
    const std::pair<int, CBoolField&> boxes[] = {{609001, r.mb479.fld_bClaimPersonCredit},
                                                 {611001, r.mb479.fld_bClaimEduCredit},
                                                 {612001, r.mb479.fld_bClaimSchCredit}};
    for (const auto& [id, box] : boxes) {
        EXPECT_THAT(Flag(r, id), Pair(1, 0)) << id;
        box = 2;
        EXPECT_THAT(Flag(r, id), Pair(1, 1)) << id;
    }
    EXPECT_THAT(Flag(r, 14501), Pair(1, 0));
    r.mb479.m_receivedSocialAssistance = true;
    EXPECT_THAT(Flag(r, 14501), Pair(1, 1));
    // Unlike the amount getter, this one leaves the caller's variable as it was when it refuses an
    // id.
    EXPECT_THAT(Flag(r, 5804), Pair(0, -1));
}

TEST(LineIds, TheOnlyTextIsTheSeparateAddress)
{
    Return r;
    r.mb479.fld_6089 = CString("2 Care Home Road");
    CString text;
    EXPECT_EQ(r.manager->GetStringFieldValue(6089, text), 1);
    EXPECT_EQ(text.Text(), QString("2 Care Home Road"));
    // The text still holds the address here, so finding it empty afterwards shows that a refused
    // id clears it.
    EXPECT_EQ(r.manager->GetStringFieldValue(5804, text), 0);
    EXPECT_TRUE(text.IsEmpty());
}

TEST(SpouseSync, FillsSchedule2FromTheSpousesMb428)
{
    Return r, spouse;
    TaxData_MB_Sch2& mbSch2 = r.AddMbSch2();
    mbSch2.fld_4 = 450;
    TaxData_MB_Tax& theirs = spouse.mb428;
    NumberAmounts(theirs);
    double amount = 0.5;
    for (CFloatField* line :
         {&theirs.fld_cpp_emp, &theirs.fld_cpp_emp_rc269, &theirs.fld_cpp_self, &theirs.fld_ei, &theirs.fld_5829,
          &theirs.fld_5830, &theirs.fld_5845, &theirs.fld_5839, &theirs.fld_5841, &theirs.fld_adoption})
        *line = amount *= 2;

    r.manager->SyncSpouseSch2(spouse.manager.get());

    EXPECT_EQ(mbSch2.fld_1.m_value, theirs.fld_age_amount.m_value);
    EXPECT_EQ(mbSch2.fld_2.m_value, theirs.fld_pension_inc.m_value);
    EXPECT_EQ(mbSch2.fld_3.m_value, theirs.fld_disability.m_value);
    EXPECT_EQ(mbSch2.fld_4.m_value, 450);
    EXPECT_EQ(mbSch2.fld_SpF58040.m_value, theirs.fld_base_amount.m_value);
    EXPECT_EQ(mbSch2.fld_SpLine24.m_value, 1023); // 1 + 2 + … + 512
    EXPECT_EQ(mbSch2.fld_SpF58560.m_value, theirs.fld_tuition.m_value);
}

TEST(SpouseSync, ProratesTheAgeAmountOnlyWhenTheTaxpayerAloneImmigrated)
{
    // Only the last two cases prorate: 3728 * 183 / 366 = 1864, and 0 total days must give 0
    // instead of a division by zero.
    const struct
    {
        const char* name;
        bool immigrant, spouseImmigrant;
        double totalDays, line1;
    } cases[] = {
        {"neither", false, false, 366, 3728},  {"the spouse", false, true, 366, 3728},
        {"both", true, true, 366, 3728},       {"the taxpayer", true, false, 366, 1864},
        {"no days at all", true, false, 0, 0},
    };
    for (const auto& c : cases) {
        Return r, spouse;
        TaxData_MB_Sch2& mbSch2 = r.AddMbSch2();
        r.t1.m_immigrant = c.immigrant;
        r.t1.m_baseProrateDays = 183;
        r.t1.m_totalProrateDays = c.totalDays;
        spouse.t1.m_immigrant = c.spouseImmigrant;
        spouse.mb428.fld_age_amount = 3728;
        r.manager->SyncSpouseSch2(spouse.manager.get());
        EXPECT_EQ(mbSch2.fld_1.m_value, c.line1) << c.name;
    }
}

TEST(SpouseSync, RecordsSocialAssistanceEvenWithoutSchedule2)
{
    Return r, spouse;
    // Both values run on the same return, so the second round has to overwrite what the first one
    // recorded.
    for (const bool received : {true, false}) {
        spouse.mb479.m_receivedSocialAssistance = received;
        r.manager->SyncSpouseSch2(spouse.manager.get());
        EXPECT_EQ(r.mb479.m_spouseNoSocialAssistance, !received);
    }
}

TEST(SpouseSync, RecordsTheSpousesThreeClaims)
{
    Return r, spouse;
    // One claim is set at a time, so swapped flags would show, and each later round also checks
    // that the previous claim is withdrawn.
    for (const auto& [personal, education, school] :
         {std::tuple{true, false, false}, {false, true, false}, {false, false, true}}) {
        spouse.mb479.fld_bClaimPersonCredit = personal;
        spouse.mb479.fld_bClaimEduCredit = education;
        spouse.mb479.fld_bClaimSchCredit = school;
        r.manager->SyncSpouseClaims(spouse.manager.get());
        EXPECT_EQ(r.mb479.m_spouseClaimsPersonCredit, personal);
        EXPECT_EQ(r.mb479.m_spouseClaimsEduCredit, education);
        EXPECT_EQ(r.mb479.m_spouseClaimsSchCredit, school);
    }
}

} // namespace
