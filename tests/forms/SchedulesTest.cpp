#include "forms/schedules/TaxData_MB_428A.h"
#include "forms/schedules/TaxData_MB_Sch11.h"
#include "forms/schedules/TaxData_MB_Sch2.h"
#include "tests/forms/FormCases.h"

namespace {

// Two disabled adults and three children are on the return.
struct MB428A : TaxData_MB_428A
{
    MB428A()
    {
        m_amountProrateDays = m_totalProrateDays = 366;
        m_disabledDependantCountDefault = 2;
        m_childCountDefault = 3;
    }
};

void NoDependants(MB428A& form)
{
    form.m_disabledDependantCountDefault = form.m_childCountDefault = 0;
}

void EveryAmount(MB428A& form)
{
    form.m_hasSpouse = form.m_higherIncome = true;
    form.m_ageNotUnder65 = form.m_spouseAgeClaim = form.m_spouseDisabilityClaim = true;
    form.m_spouseAmount = form.m_eligibleDependantAmount = 0.009;
}

void LowerIncomeSpouse(MB428A& form)
{
    form.m_hasSpouse = true;
}

void Disabled(MB428A& form)
{
    form.m_selfDisabled = true;
}

TEST(MB428A, FamilyTaxBenefit)
{
    const auto halfYear = [](MB428A& form) { form.m_amountProrateDays = 183; };
    const auto noDays = [](MB428A& form) { form.m_totalProrateDays = 0; };
    const auto negativeAmounts = [](MB428A& form) { form.m_spouseAmount = form.m_eligibleDependantAmount = -100; };
    const auto spouseAmountAndAge = [](MB428A& form) {
        form.m_spouseAmount = 5000;
        form.m_spouseAgeClaim = true;
    };
    ExpectCalculations<MB428A>(
        &MB428A::CalculateFamilyTaxBenefit,
        {
            {"alone",
             {NoDependants},
             {{"fld_t1_236", 10000}},
             {{"fld_basic_reduction", 2065},
              {"fld_beforeline236", 2065},
              {"fld_b4_familyreduction", 900},
              {"fld_familyreduction", 1165}}},
            {"income too high",
             {NoDependants},
             {{"fld_t1_236", 30000}},
             {{"fld_b4_familyreduction", 2700}, {"fld_familyreduction", 0}}},
            {"every amount",
             {EveryAmount},
             {{"fld_60720", 1}, {"fld_t1_236", 50000}},
             {{"fld_spouse_reduction", 2065},
              {"fld_dep_reduction", 2065},
              {"fld_age_reduction", 2065},
              {"fld_60700", 2065},
              {"fld_60710", 2752},
              {"fld_60720_credit", 2752},
              {"fld_60740_credit", 5504},
              {"fld_60760_credit", 8256},
              {"fld_beforeline236", 29589},
              {"fld_familyreduction", 25089}}},
            {"the same for half a year",
             {EveryAmount, halfYear},
             {{"fld_60720", 1}, {"fld_t1_236", 50000}},
             {{"fld_beforeline236", 14794.5}, {"fld_b4_familyreduction", 2250}, {"fld_familyreduction", 12544.5}}},
            {"no days to divide by",
             {EveryAmount, noDays},
             {{"fld_t1_236", 50000}},
             {{"fld_beforeline236", 0}, {"fld_b4_familyreduction", 0}, {"fld_familyreduction", 0}}},
            {"lines 2 and 5 only",
             {spouseAmountAndAge},
             {},
             {{"fld_spouse_reduction", 2065},
              {"fld_dep_reduction", 0},
              {"fld_age_reduction", 0},
              {"fld_60700", 2065},
              {"fld_60710", 0}}},
            {"negative amounts on MB428",
             {negativeAmounts},
             {},
             {{"fld_spouse_reduction", 0}, {"fld_dep_reduction", 0}, {"fld_60700", 0}}},
        });
}

TEST(MB428A, NumbersOfClaims)
{
    const Entries allTyped = {
        {"fld_60720", 4}, {"fld_60740_overwrite", 1}, {"fld_60740", 5}, {"fld_60760_overwrite", 1}, {"fld_60760", 6}};
    ExpectCalculations<MB428A>(
        &MB428A::CalculateFamilyTaxBenefit,
        {
            {"line 8 overridden",
             {},
             {{"fld_60740_overwrite", 1}, {"fld_60740", 5}, {"fld_60760", 6}},
             {{"fld_60740", 5}, {"fld_60740_credit", 13760}, {"fld_60760", 3}}},
            {"line 9 overridden",
             {},
             {{"fld_60740", 5}, {"fld_60760_overwrite", 1}, {"fld_60760", 6}},
             {{"fld_60740", 2}, {"fld_60760", 6}, {"fld_60760_credit", 16512}}},
            {"own disability is one claim",
             {Disabled},
             {{"fld_60720", 0}},
             {{"fld_60720", 1}, {"fld_60720_credit", 2752}}},
            {"lower income",
             {LowerIncomeSpouse},
             allTyped,
             {{"fld_60720", 0}, {"fld_60740", 0}, {"fld_60760", 0}, {"fld_beforeline236", 2065}}},
            {"lower income and disabled",
             {LowerIncomeSpouse, Disabled},
             allTyped,
             {{"fld_60720", 4}, {"fld_60740", 0}, {"fld_60760", 0}, {"fld_beforeline236", 13073}}},
        });
}

// For an adult spouse with the full age amount.
struct Schedule2 : TaxData_MB_Sch2
{
    Schedule2()
    {
        m_canClaimSch2 = m_spouseAgeNotUnder18 = true;
        m_ageAmount = 3728;
    }
};

TEST(Schedule2, AmountsTransferred)
{
    const auto cannotClaim = [](Schedule2& form) { form.m_canClaimSch2 = false; };
    const auto spouseUnder18 = [](Schedule2& form) { form.m_spouseAgeNotUnder18 = false; };
    const auto entriesPreserved = [](Schedule2& form) { form.m_preserveEntries = true; };
    const Entry overwrite{"fld_overwrite_5902", 1};
    ExpectCalculations<Schedule2>(
        &Schedule2::CalculateSch2,
        {
            {"every line",
             {},
             {{"fld_1", 1000},
              {"fld_2", 900},
              {"fld_3", 6000},
              {"fld_4", 4000},
              {"fld_6", 15000},
              {"fld_SpF58040", 9838},
              {"fld_SpLine24", 662},
              {"fld_SpF58560", 1500}},
             {{"fld_1", 3728}, {"fld_5", 14628}, {"fld_b4F59120", 12000}, {"fld_59120", 3000}, {"fld_result", 11628}}},
            {"the spouse needs it all",
             {},
             {{"fld_6", 20000}, {"fld_SpF58040", 9838}},
             {{"fld_59120", 10162}, {"fld_result", 0}}},
            {"the spouse needs none",
             {},
             {{"fld_6", 5000}, {"fld_SpF58040", 9838}},
             {{"fld_59120", 0}, {"fld_result", 3728}}},
            {"above the maximums",
             {},
             {{"fld_2", 1500}, {"fld_3", 7000}, {"fld_4", 6000}},
             {{"fld_2", 1000}, {"fld_3", 6180}, {"fld_4", 5000}, {"fld_5", 15908}}},
            {"disabled spouse under 18", {spouseUnder18}, {{"fld_3", 10000}}, {{"fld_3", 9785}}},
            {"negative entries",
             {},
             {{"fld_2", -1}, {"fld_3", -1}, {"fld_4", -1}, {"fld_6", -1}, {"fld_SpF58040", -500}},
             {{"fld_2", 0}, {"fld_3", 0}, {"fld_4", 0}, {"fld_6", 0}, {"fld_SpF58040", -500}, {"fld_b4F59120", 0}}},
            {"a smaller age amount typed", {}, {overwrite, {"fld_1", 2000}}, {{"fld_1", 2000}}},
            {"a larger age amount typed", {}, {overwrite, {"fld_1", 4000}}, {{"fld_1", 3728}}},
            {"entries preserved", {entriesPreserved}, {{"fld_1", 5000}}, {{"fld_1", 5000}, {"fld_5", 5000}}},
            {"cannot be claimed, which clears line 59120 too",
             {cannotClaim},
             {overwrite, {"fld_SpF58040", 9838}, {"fld_59120", 4000}},
             {overwrite,
              {"fld_1", 0},
              {"fld_2", 0},
              {"fld_3", 0},
              {"fld_4", 0},
              {"fld_5", 0},
              {"fld_6", 0},
              {"fld_SpF58040", 9838},
              {"fld_b4F59120", 0},
              {"fld_59120", 0},
              {"fld_result", 0}}},
        });
}

TEST(Schedule2, WarnsOfANilAdjustedTaxableIncome)
{
    Schedule2 form;
    LivesInOntario(form);
    std::list<CString> messages;
    for (const double income : {0.009, -0.009}) {
        form.fld_59120 = income;
        form.Warning(messages);
    }
    EXPECT_TRUE(messages.empty());

    form.fld_59120 = 0.0089;
    form.Warning(messages);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(
        messages.front().Text(),
        "Please confirm field 59120 of Provincial (Manitoba) Schedule 2, Spouse Adjusted Taxable Income, is zero.");
}

using Schedule11 = TaxData_MB_Sch11;

TEST(Schedule11, TuitionAndEducationAmounts)
{
    const auto partTimeAsFullTime = [](Schedule11& form) { form.m_partTimeAsFullTime = true; };
    ExpectCalculations<Schedule11>(
        &Schedule11::CalculateSch11,
        {
            {"earlier years are claimed first",
             {},
             {{"fld_1", 3000},
              {"fld_2", 4440},
              {"fld_ColB_Edu_Month", 3},
              {"fld_ColC_Edu_Month", 8},
              {"fld_7", 15200},
              {"fld_8", 11000},
              {"fld_20", 2500}},
             {{"fld_3", 360},
              {"fld_4", 3200},
              {"fld_5", 8000},
              {"fld_6", 11000},
              {"fld_9", 4200},
              {"fld_10", 3000},
              {"fld_11", 1200},
              {"fld_12", 1200},
              {"fld_13", 4200},
              {"fld_14", 11000},
              {"fld_15", 4200},
              {"fld_16", 6800},
              {"fld_17", 5000},
              {"fld_18", 1200},
              {"fld_19", 3800},
              {"fld_20", 2500},
              {"fld_21", 4300}}},
            {"no income to use, and too much transferred",
             {},
             {{"fld_1", 3000}, {"fld_2", 2000}, {"fld_7", 5000}, {"fld_8", 9838}, {"fld_20", 6000}},
             {{"fld_9", 0},
              {"fld_10", 0},
              {"fld_13", 0},
              {"fld_17", 2000},
              {"fld_19", 2000},
              {"fld_20", 2000},
              {"fld_21", 3000}}},
            {"all used, nothing to transfer",
             {},
             {{"fld_2", 8000}, {"fld_7", 50000}, {"fld_20", 100}},
             {{"fld_12", 8000}, {"fld_19", 0}, {"fld_20", 0}, {"fld_21", 0}}},
            {"negative entries",
             {},
             {{"fld_1", -1}, {"fld_2", -1}, {"fld_20", -1}},
             {{"fld_1", 0}, {"fld_2", 0}, {"fld_20", 0}, {"fld_21", 0}}},
            {"13 part-time months",
             {},
             {{"fld_ColB_Edu_Month", 13}, {"fld_ColC_Edu_Month", -2}},
             {{"fld_ColB_Edu_Month", 12}, {"fld_3", 1440}, {"fld_ColC_Edu_Month", 0}, {"fld_4", 0}}},
            {"13 full-time months",
             {},
             {{"fld_ColB_Edu_Month", -2}, {"fld_ColC_Edu_Month", 13}},
             {{"fld_3", 0}, {"fld_4", 4800}}},
            {"part-time counted as full-time",
             {partTimeAsFullTime},
             {{"fld_ColB_Edu_Month", 3}, {"fld_ColC_Edu_Month", 8}},
             {{"fld_ColB_Edu_Month", 0}, {"fld_3", 0}, {"fld_ColC_Edu_Month", 11}, {"fld_4", 4400}}},
        });
}

TEST(Schedule11, MoreThanTwelveMonthsInAllIsAnError)
{
    const Messages tooMany = {"Total number of months for field 5916 and 5918 in Schedule 11 cannot exceed 12."};
    ExpectErrors<Schedule11>({
        {"12", {}, {{"fld_ColB_Edu_Month", 6}, {"fld_ColC_Edu_Month", 6}}, {}},
        {"12.5", {}, {{"fld_ColB_Edu_Month", 6.5}, {"fld_ColC_Edu_Month", 6}}, tooMany},
    });

    // Counting part-time months as full-time does not hide it.
    Schedule11 form;
    form.m_partTimeAsFullTime = true;
    Enter(form, {{"fld_ColB_Edu_Month", 10}, {"fld_ColC_Edu_Month", 8}});
    form.CalculateSch11();
    ExpectEntries(form, {{"fld_4", 7200}});
    EXPECT_EQ(Errors(form), tooMany);
}

} // namespace
