/*
 * Checks the arithmetic and the error messages of six tax credit forms. A calculation case holds a
 * label, a list of set-up functions, the amounts entered and the amounts expected, and goes to
 * ExpectCalculations together with the method to run. An error case has the same shape but ends in
 * the expected messages, and goes to ExpectErrors. The calculations are chains of sums, maximums
 * and minimums, so a case is usually built to let one particular limit decide the claim.
 */
#include "forms/taxcredits/CTaxData_T1299.h"
#include "forms/taxcredits/TaxData_T1005.h"
#include "forms/taxcredits/TaxData_T1241New.h"
#include "forms/taxcredits/TaxData_T1256New.h"
#include "forms/taxcredits/TaxData_T1256_1.h"
#include "forms/taxcredits/TaxData_T1256_2.h"
#include "tests/forms/FormCases.h"

namespace {

// Joins the two halves of a credit into one callable. Each instance takes nothing but the form, so
// it can be passed where other tests pass a single member function.
template <class Form>
void CalculateBothParts(Form& form)
{
    // The refundable part goes first because the second half starts from what it leaves. In the
    // first T1256 case 27,000 less the refundable 25,000 leaves 2,000, which becomes the
    // non-refundable claim.
    form.CalculateRefundablePart();
    form.CalculateNonRefundablePart();
}

// The carried amount and the slip are added and held to 27,000, where 5,000 + 25,000 would make
// 30,000. After the refund of 25,000 only 2,000 of the carried 5,000 can be used, so 3,000 stays
// unused.
TEST(T1256, CommunityEnterpriseCredit)
{
    // In the second case the tax decides: 5,300 less the refunded 300 leaves 5,000, of which a tax
    // of 1,000 lets through 1,000. The third case expects the entry fld_6845 itself to change from
    // 30,000 to 27,000, so the maximum is written back into the field.
    ExpectCalculations<TaxData_T1256New>(
        CalculateBothParts<TaxData_T1256New>,
        {
            {"limited by the year's maximum",
             {},
             {{"fld_line1", 5000}, {"fld_6845", 25000}, {"fld_line61MB428", 10000}},
             {{"fld_after_6845", 27000},
              {"fld_RefTC", 25000},
              {"fld_afterRefTC", 2000},
              {"fld_6085", 2000},
              {"fld_line7", 5000},
              {"fld_line9", 2000},
              {"fld_unused_entcredit", 3000}}},
            {"limited by the tax",
             {},
             {{"fld_line1", 5000}, {"fld_6845", 300}, {"fld_line61MB428", 1000}},
             {{"fld_after_6845", 5300}, {"fld_afterRefTC", 5000}, {"fld_6085", 1000}, {"fld_unused_entcredit", 4000}}},
            {"slip above the maximum",
             {},
             {{"fld_6845", 30000}, {"fld_line61MB428", 1000}},
             {{"fld_6845", 27000}, {"fld_RefTC", 27000}, {"fld_6085", 0}, {"fld_unused_entcredit", 0}}},
        });
}

// The claim is the least of the total credit, a maximum of 67,500 and the tax. What the total
// holds beyond the claim stays unused.
TEST(T1256_1, VentureCapitalCredit)
{
    // The second case meets two limits: 10,000 + 60,000 = 70,000 is held first to 67,500, then to
    // the tax of 50,000. The unused 20,000 is counted from the 70,000, so what the maximum cuts
    // off is carried on and not lost. In the third case the slip is cut to 202,500, and 202,500 -
    // 67,500 = 135,000.
    ExpectCalculations<TaxData_T1256_1>(
        &TaxData_T1256_1::CalculateCredit,
        {
            {"claimed in full",
             {},
             {{"fld_unusedlastyear", 1000}, {"fld_6091", 4500}, {"fld_LineFrom428", 9000}},
             {{"fld_maxallowance", 5500}, {"fld_CurClaim", 5500}, {"fld_unused", 0}}},
            {"limited by the tax",
             {},
             {{"fld_unusedlastyear", 10000}, {"fld_6091", 60000}, {"fld_LineFrom428", 50000}},
             {{"fld_totalcredit", 70000}, {"fld_maxallowance", 67500}, {"fld_CurClaim", 50000}, {"fld_unused", 20000}}},
            {"slip above the maximum",
             {},
             {{"fld_6091", 250000}, {"fld_LineFrom428", 100000}},
             {{"fld_6091", 202500}, {"fld_CurClaim", 67500}, {"fld_unused", 135000}}},
        });
}

// fld_Line1 is held to 202,500 and fld_Line2 to 27,000, and up to 27,000 of their sum is refunded.
// The refund also uses up part of a yearly 67,500, so the room for the non-refundable credit is
// 40,500 after a refund of 27,000 and 57,500 after one of 10,000.
TEST(T1256_2, EmployeeSharePurchaseCredit)
{
    // In the first case 229,500 plus the earlier 500 makes 230,000; 27,000 is refunded, 40,500 of
    // the remaining 203,000 is claimed, and 162,500 is left. In the second case the earlier 5,000
    // is not refunded and meets the tax of 3,000. The last case shows that a negative balance
    // gives a claim of 0 but is itself carried on as -200.
    ExpectCalculations<TaxData_T1256_2>(
        CalculateBothParts<TaxData_T1256_2>,
        {
            {"limited by every maximum",
             {},
             {{"fld_UnusedAmount", 500}, {"fld_Line1", 250000}, {"fld_Line2", 30000}, {"fld_line5", 100000}},
             {{"fld_Line1", 202500},
              {"fld_Line2", 27000},
              {"fld_6094", 229500},
              {"fld_after_6094", 230000},
              {"fld_RefCredit", 27000},
              {"fld_line6", 230000},
              {"fld_line7", 27000},
              {"fld_line8", 203000},
              {"fld_line10", 27000},
              {"fld_line11", 40500},
              {"fld_NonRefCredit", 40500},
              {"fld_line13", 203000},
              {"fld_line14", 40500},
              {"fld_line15", 162500}}},
            {"limited by the tax",
             {},
             {{"fld_UnusedAmount", 5000}, {"fld_Line1", 10000}, {"fld_line5", 3000}},
             {{"fld_RefCredit", 10000},
              {"fld_line8", 5000},
              {"fld_line11", 57500},
              {"fld_NonRefCredit", 3000},
              {"fld_line15", 2000}}},
            {"claimed in full",
             {},
             {{"fld_Line1", 20000}, {"fld_Line2", 8000}, {"fld_line5", 3000}},
             {{"fld_RefCredit", 27000}, {"fld_NonRefCredit", 1000}, {"fld_line15", 0}}},
            {"a negative line 1 claims nothing",
             {},
             {{"fld_UnusedAmount", -200}, {"fld_line5", 3000}},
             {{"fld_NonRefCredit", 0}, {"fld_line15", -200}}},
        });
}

// The credit available is 30% of the slips plus what last year left: 300 + 200 = 500. The tax caps
// the claim, and claim and unused amount add up to 500 in each case.
TEST(T1241, MineralExplorationCredit)
{
    const Entry fromLastYear{"fld_carryforward", 200};
    const Entry slips{"fld_box144", 1000};
    // Below the 500 available, so in the cases that share this entry the tax is the limit.
    const Entry taxOf100{"fld_line69from428", 100};
    // Without this flag the claim is purely a result, and a typed 50 is replaced by 100. With it
    // the typed amount counts, but only up to the maximum: 50 stays, 150 becomes 100.
    const Entry overwrite{"fld_ovewrite_claim", 1};
    ExpectCalculations<TaxData_T1241New>(&TaxData_T1241New::CalculateCredit,
                                         {
                                             {"claimed in full",
                                              {},
                                              {fromLastYear, slips, {"fld_line69from428", 5000}},
                                              {{"fld_creditrate", 0.3},
                                               {"fld_68850", 300},
                                               {"fld_creditavailable", 500},
                                               {"fld_maxclaim", 500},
                                               {"fld_currentclaim", 500},
                                               {"fld_unused", 0}}},
                                             {"limited by the tax, whatever was typed",
                                              {},
                                              {fromLastYear, slips, taxOf100, {"fld_currentclaim", 50}},
                                              {{"fld_maxclaim", 100}, {"fld_currentclaim", 100}, {"fld_unused", 400}}},
                                             {"a smaller claim chosen",
                                              {},
                                              {fromLastYear, slips, taxOf100, overwrite, {"fld_currentclaim", 50}},
                                              {{"fld_currentclaim", 50}, {"fld_unused", 450}}},
                                             {"a larger claim chosen",
                                              {},
                                              {fromLastYear, slips, taxOf100, overwrite, {"fld_currentclaim", 150}},
                                              {{"fld_currentclaim", 100}, {"fld_unused", 400}}},
                                         });
}

// Two percentages of the same total compete: a tenth, and 60% less the rebates already received.
// The claim is the smaller of the two results, held to the tax.
TEST(T1005, TuitionRebate)
{
    const Entry taxOf1000{"fld_line75_fromMBTax", 1000};
    // In the first case 4,000 gives 400 and 2,400, and 2,400 - 350 leaves 2,050, so the 400
    // decides. For 50,000 the bare percentages would be 5,000 and 30,000, but maximums of 500 and
    // 25,000 apply, and 25,000 - 24,800 leaves 200. Having received 2,500 against 2,400 gives 0
    // and not -100.
    ExpectCalculations<TaxData_T1005>(
        &TaxData_T1005::Calculate,
        {
            {"a tenth of the fees",
             {},
             {{"fld_rebate", 3000}, {"fld_6087", 1000}, {"fld_line9", 300}, {"fld_line10", 50}, taxOf1000},
             {{"fld_6087_after", 4000},
              {"fld_rate1", 0.1},
              {"fld_after_rate1", 400},
              {"fld_rate2", 0.6},
              {"fld_after_rate2", 2400},
              {"fld_line11", 350},
              {"fld_totalrebate_avail", 2050},
              {"fld_claim", 400}}},
            {"limited by the lifetime maximum",
             {},
             {{"fld_rebate", 50000}, {"fld_line9", 24800}, taxOf1000},
             {{"fld_after_rate1", 500}, {"fld_after_rate2", 25000}, {"fld_claim", 200}}},
            {"all received already",
             {},
             {{"fld_rebate", 4000}, {"fld_line9", 2500}, taxOf1000},
             {{"fld_totalrebate_avail", 0}, {"fld_claim", 0}}},
            {"limited by the tax", {}, {{"fld_rebate", 4000}, {"fld_line75_fromMBTax", 120}}, {{"fld_claim", 120}}},
        });
}

TEST(T1005, KeepsTheLastTwoDigitsOfTheYear)
{
    TaxData_T1005 form;
    form.fld_6084 = "2015";
    // The printed field is derived from the text of fld_6084 here, so the year has to be set
    // before this call.
    form.Calculate();
    EXPECT_EQ(form.fld_6084_print.m_value.Text(), "15");
}

// The year is a template argument so that each instance takes only the form and fits the list of
// set-up functions.
template <int year>
void GraduatedIn(TaxData_T1005& form)
{
    form.fld_6084 = QString::number(year);
}

// Of the years tried, 2010 and 2020 are accepted, while 2009 and 2021 bring the message about the
// year.
TEST(T1005, Errors)
{
    const QString province = "Please remove this tax form, it is not applicable.";
    const QString year = "Field 6084 must be between year 2009 and the tax year.";
    const QString institution = "Field 6088 requires field 6084 and/or 6087.";
    const QString yearAndFees = "Field 6084 requires field 6087, and vice versa.";
    // A year of nothing but spaces counts as not entered, so it brings no message at all.
    const auto blankYear = [](TaxData_T1005& form) { form.fld_6084 = "  "; };
    // The second character is a capital letter O, which gives the text the length of a year
    // without making it a number.
    const auto misspeltYear = [](TaxData_T1005& form) { form.fld_6084 = "2O15"; };
    const Entry fees{"fld_6087", 4000};
    const Entry studiedElsewhere{"fld_6088", 1};
    // The box alone brings only the message for 6088, because year and fees are then both absent
    // and do not contradict each other. Fees of -50 count as entered, but 0.005 does not: with a
    // year beside it, field 6087 is still asked for.
    ExpectErrors<TaxData_T1005>({
        {"nothing entered", {blankYear}, {}, {}},
        {"2009", {GraduatedIn<2009>}, {fees}, {year}},
        {"2010", {GraduatedIn<2010>}, {fees, studiedElsewhere}, {}},
        {"2020, with negative fees", {GraduatedIn<2020>}, {{"fld_6087", -50}}, {}},
        {"not a number", {misspeltYear}, {fees}, {year}},
        {"fees without a year", {}, {fees, studiedElsewhere}, {institution, yearAndFees}},
        {"only the box", {}, {studiedElsewhere}, {institution}},
        {"all four",
         {LivesInOntario, GraduatedIn<2021>},
         {studiedElsewhere, {"fld_6087", 0.005}},
         {province, year, institution, yearAndFees}},
    });
}

// The credit is 40% of the costs, held to 100,000, plus 15% of the printing cost, which comes on
// top of that maximum.
TEST(T1299, BookPublishingCredit)
{
    // In the first case 65% of 20,000 plus the salary makes 23,000; 150 of 300 pages halve it to
    // 11,500; the advance brings 12,500, and 40% of that is 5,000, plus a bonus of 300. With no
    // second page count the share is 0, so only 40% of the advance remains. In the last case 40%
    // of 250,010 would be 100,004, just over the maximum.
    ExpectCalculations<CTaxData_T1299>(&CTaxData_T1299::Calculate,
                                       {
                                           {"every box shows its own line",
                                            {},
                                            {{"fld_salary", 10000},
                                             {"fld_feepaid", 20000},
                                             {"fld_pages1", 150},
                                             {"fld_pages2", 300},
                                             {"fld_money_inadv", 1000},
                                             {"fld_print_cost2", 2000}},
                                            {{"fld_feerate", 0.65},
                                             {"fld_allowable_amount", 13000},
                                             {"fld_allowable_amount_1", 13000},
                                             {"fld_total_cost", 23000},
                                             {"fld_line8", 0.5},
                                             {"fld_line8_1", 0.5},
                                             {"fld_line9", 11500},
                                             {"fld_b4_rate", 12500},
                                             {"fld_after_rate", 5000},
                                             {"fld_print_bonus", 300},
                                             {"fld_print_bonus_1", 300},
                                             {"fld_credit", 5300}}},
                                           {"no pages to divide by",
                                            {},
                                            {{"fld_salary", 10000}, {"fld_pages1", 150}, {"fld_money_inadv", 1000}},
                                            {{"fld_line8", 0}, {"fld_line9", 0}, {"fld_credit", 400}}},
                                           {"the bonus is on top of the maximum",
                                            {},
                                            {{"fld_money_inadv", 250010}, {"fld_print_cost2", 2000}},
                                            {{"fld_after_rate", 100000}, {"fld_credit", 100300}}},
                                       });
}

// The first case has no set-up function and expects no message, so a form counts as a Manitoba one
// until LivesInOntario changes it.
TEST(T1299, IsOnlyForManitobaResidents)
{
    ExpectErrors<CTaxData_T1299>({
        {"Manitoba", {}, {}, {}},
        {"Ontario",
         {LivesInOntario},
         {},
         {"This tax form or schedule can not be used if the tax payer's year end residence is not Manitoba."}},
    });
}

} // namespace
