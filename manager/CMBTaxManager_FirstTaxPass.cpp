// The brackets and the first MB428 pass: tax on taxable income, the personal amounts and Schedule MB(S11).

#include "manager/CMBTaxManager.h"

#include "forms/common/Amounts.h"

#include <climits>

namespace {

void FillIncome(TaxData_MB_Tax& mb428, const TaxData_T1New& t1, const STRUCT_TAX_STAIRS_JURISDICTION& brackets)
{
    mb428.fld_t1_260 = t1.m_taxableIncome;
    // The bracket table returns its results through its last three arguments, so the raw values of
    // the fields are passed as targets.
    brackets.CalcAlgoForSetFieldsToCalcTax(t1.m_taxableIncome, mb428.fld_basic_inc.m_value, mb428.fld_rate.m_value,
                                           mb428.fld_base_tax.m_value);
    // The form needs net income in three versions: the plain figure, one adjusted for the age
    // amount, and the spouse's. They are kept apart because they may differ.
    mb428.m_netIncome = t1.m_netIncome;
    mb428.m_netIncomeForAgeAmount = t1.getNetIncForAgeAmt(PROVINCE_MB);
    mb428.fld_Spouse236FromT1 = t1.getSpouseNetIncForSpouseCredit(true);
}

void FillFederalAmounts(TaxData_MB_Tax& mb428, const TaxData_T1New& t1)
{
    mb428.fld_cpp_emp = t1.m_cppEmployment;
    mb428.fld_cpp_emp_rc269 = t1.m_cppEmploymentRc269;
    mb428.fld_cpp_self = t1.m_cppSelfEmployment;
    mb428.fld_ei = t1.m_eiPremiums;
    mb428.fld_5829 = t1.m_eiSelfEmployment;
    mb428.fld_5830 = t1.m_volunteerFirefighter;
    mb428.fld_5845 = t1.m_searchRescueVolunteer;
    // Manitoba's cap is applied to the federal amount. If the cap were 1,000, a federal 2,000
    // would become 1,000 and a federal 600 would stay 600.
    mb428.fld_pension_inc = Lesser(t1.m_pensionAmount, kPensionAmountMax);
    // Spouses may share adoption expenses differently for Manitoba, so each keeps a worksheet of their own.
    if (!t1.HasSpouse())
        mb428.fld_ws58330 = t1.m_adoptionWorksheet;
    mb428.fld_studentloan = t1.m_studentLoanInterest;
    mb428.fld_Line427FromS1 = t1.m_line40427;
}

void FillDividendsAndDonations(TaxData_MB_Tax& mb428, const TaxData_T1New& t1, const TaxData_DividendForm* dividendForm,
                               const TaxData_Sch9* sch9)
{
    // The worksheet keeps its two sources apart, so each can be replaced in a new round without
    // touching the other.
    mb428.fld_ws_6152.m_amount1 = t1.m_dividendAmount;
    mb428.fld_ws_6152.m_amount2 = dividendForm ? dividendForm->m_dividendAmount : 0;
    // A missing federal form writes 0 instead of leaving the field alone. Otherwise the amounts of
    // a deleted Schedule 9 would live on in MB428.
    mb428.fld_345FromS9 = sch9 ? sch9->m_line16Amount : 0;
    mb428.fld_347FromS9 = sch9 ? sch9->m_line17Amount : 0;
}

void FillStatus(TaxData_MB_Tax& mb428, const TaxData_T1New& t1)
{
    mb428.m_hasSpouse = t1.HasSpouse();
    mb428.m_hasMaritalChange = t1.HasMaritalChange();
    mb428.m_ageNotUnder65 = t1.IsAgeNotUnder65();
    mb428.m_ageUnder18 = t1.IsAgeUnder18();
    // The day counts are used again in CalcTaxPart2, where the spouse's transfer is divided by the
    // total days and multiplied by the amount days: 1,000 with 183 of 366 days becomes 500.
    mb428.m_basicProrateDays = t1.m_basicProrateDays;
    mb428.m_amountProrateDays = t1.m_amountProrateDays;
    mb428.m_baseProrateDays = t1.m_baseProrateDays;
    mb428.m_totalProrateDays = t1.m_totalProrateDays;
}

void FillDependantClaims(TaxData_MB_Tax& mb428, const TaxData_T1New& t1, const TaxData_Sch5* sch5)
{
    mb428.fld_bclaimspouseamount = sch5 ? sch5->m_claimSpouseAmount : 0;
    // The number 0 stands for no dependant, so removing Schedule 5 also withdraws the claim here.
    mb428.fld_5816_dep.m_dependantNo = sch5 ? sch5->m_eligibleDependantNo : 0;
    mb428.fld_5848_dep1.m_dependantNo = t1.m_disabilityTransferDependantNo1;
    mb428.fld_5848_dep2.m_dependantNo = t1.m_disabilityTransferDependantNo2;
    mb428.fld_5848_dep3.m_dependantNo = t1.m_disabilityTransferDependantNo3;
}

void FillFamilyTaxBenefit(TaxData_MB_428A& mb428A, const TaxData_T1New& t1)
{
    // Adds the net income addition but takes off no deduction, unlike the income on MB479. With
    // 40,000 and an addition of 500 this is 40,500.
    mb428A.fld_t1_236 = t1.m_netIncome + t1.m_netIncomeAddition;
    mb428A.m_ageNotUnder65 = t1.IsAgeNotUnder65();
}

void FillStudies(TaxData_MB_Sch11& mbSch11, const TaxData_Sch11* sch11)
{
    mbSch11.fld_2 = sch11 ? sch11->getF59140() : 0;
    mbSch11.fld_ColB_Edu_Month = sch11 ? sch11->m_partTimeMonths : 0;
    mbSch11.fld_ColC_Edu_Month = sch11 ? sch11->m_fullTimeMonths : 0;
    // Unlike the amounts above, this flag keeps its last value when there is no federal schedule.
    if (sch11)
        mbSch11.m_partTimeAsFullTime = sch11->m_box32005 != 0;
}

// Lines 7 and 8.
void FillRoomForTuition(TaxData_MB_Sch11& mbSch11, const TaxData_MB_Tax& mb428,
                        const TaxData_IncomeAddForm* incomeAddForm)
{
    // Above the first threshold, the tax is turned back into the income that would bear it at the
    // lowest rate: at a rate of 10 percent, a tax of 4,000 stands for 40,000. At or below the
    // threshold the income itself serves. Needs the tax that CalculateTaxAndPersonalAmounts has
    // just worked out.
    mbSch11.fld_7 = Exceeds(mb428.fld_t1_260, kFirstThreshold) ? mb428.fld_tax_inc_tax / kLowestRate : mb428.fld_t1_260;
    if (incomeAddForm)
        mbSch11.fld_7 = mbSch11.fld_7 + incomeAddForm->m_taxableIncomeAddition;
    // The sum of the amounts claimed ahead of tuition. Tuition itself is absent because it is what
    // this schedule yields, and the spouse's transfer and medical expenses are not set until
    // CalcTaxPart2. A new personal amount on MB428 that ranks before tuition has to be added here
    // too.
    mbSch11.fld_8 = mb428.fld_base_amount + mb428.fld_age_amount + mb428.fld_spouse_amount + mb428.fld_dep_amount +
                    mb428.fld_infirmdep_amount + mb428.fld_cpp_emp + mb428.fld_cpp_emp_rc269 + mb428.fld_cpp_self +
                    mb428.fld_ei + mb428.fld_5829 + mb428.fld_5830 + mb428.fld_5845 + mb428.fld_5839 + mb428.fld_5841 +
                    mb428.fld_adoption + mb428.fld_pension_inc + mb428.fld_caregiver + mb428.fld_disability +
                    mb428.fld_disability_transfer;
}

void FillSpouseTransfer(TaxData_MB_Sch2& mbSch2, const TaxData_T1New& t1, const TaxData_Sch2* sch2)
{
    mbSch2.m_spouseAgeNotUnder65 = t1.IsSpouseAgeNotUnder65();
    mbSch2.m_spouseAgeNotUnder18 = t1.IsSpouseAgeNotUnder18();
    // Called with false here but with true for MB428, so the two forms may hold different incomes
    // for the same spouse. CalcTaxPart2 bases the spouse's age amount on this one.
    mbSch2.m_spouseNetIncome = t1.getSpouseNetIncForSpouseCredit(false);
    mbSch2.m_canClaimSch2 = t1.canClaimSch2();
    mbSch2.fld_2 = sch2 ? sch2->m_pensionTransfer : 0;
}

bool MayClaimDependantsDisability(const TaxData_T1New& t1, const DependantInfoStruct* list)
{
    // The full integer range means any age. Without a list, only the three dependant numbers on
    // the federal return decide.
    const bool listsInfirmDependant = list && list->GetDisabledDependantsBetweenAges(INT_MIN, INT_MAX) > 0;
    return listsInfirmDependant || t1.m_disabilityTransferDependantNo1 > 0 || t1.m_disabilityTransferDependantNo2 > 0 ||
           t1.m_disabilityTransferDependantNo3 > 0;
}

} // namespace

void CMBTaxManager::InitTaxStairs()
{
    for (const TaxBracket& bracket : kTaxBrackets)
        m_taxStairs.addLevel(bracket.threshold, bracket.rate, bracket.taxAtThreshold);
}

void CMBTaxManager::CalcTaxPart1(TaxData_T1New* t1, TaxData_Sch2* sch2, OtherForm, TaxData_DividendForm* dividendForm,
                                 TaxData_Sch5* sch5, TaxData_Sch9* sch9, TaxData_Sch11* sch11,
                                 TaxData_IncomeAddForm* incomeAddForm, OtherForm, OtherForm, OtherForm)
{
    // MB479 is required as well because the last step writes to it.
    if (!Require(__func__, m_mbTax, m_mb428A, m_mbCredit))
        return;
    TaxData_MB_Tax& mb428 = *m_mbTax;

    FillIncome(mb428, *t1, m_taxStairs);
    FillFederalAmounts(mb428, *t1);
    FillDividendsAndDonations(mb428, *t1, dividendForm, sch9);
    FillStatus(mb428, *t1);
    FillDependantClaims(mb428, *t1, sch5);
    // Only filled here. The form is calculated in CalcTaxPart2, once the transfer from the spouse
    // is known.
    FillFamilyTaxBenefit(*m_mb428A, *t1);
    // Must precede the tuition block, which reads the tax and the personal amounts that this call
    // produces.
    mb428.CalculateTaxAndPersonalAmounts();

    if (m_mbSch11) {
        FillStudies(*m_mbSch11, sch11);
        FillRoomForTuition(*m_mbSch11, mb428, incomeAddForm);
        m_mbSch11->CalculateSch11();
    }
    // Set even without the schedule, so that deleting it brings the tuition amount back to 0.
    mb428.fld_tuition = m_mbSch11 ? m_mbSch11->fld_13 : 0.0;

    if (m_mbSch2) {
        FillSpouseTransfer(*m_mbSch2, *t1, sch2);
        // The schedule gets its inputs now and is calculated in CalcTaxPart2.
        m_mbSch2->fld_6 = CalcSpouseTaxIncForS2(t1->m_spouseTaxableIncome);
    }
    // CalcCreditForm does not set this flag itself, so MB479 depends on this pass for it.
    m_mbCredit->m_receivedSocialAssistance = IsPositive(t1->m_socialAssistance);
}

// The disability amount for self is claimed on the federal return and on MB428 together, whichever was edited.
void CMBTaxManager::SyncSharedField(bool skip, ENUMTYPE_FORM source, TaxData_T1New* t1)
{
    // Require comes last so that an edit on an unrelated form does not log a missing MB428.
    if (skip || (source != FORM_T1 && source != FORM_MB_TAX) || !Require(__func__, m_mbTax))
        return;
    // Has to be read before the copy, which makes both sides equal. If the claim is on MB428 and
    // the federal one has just been switched off, this is true and the copied claim is false, so
    // the claim counts as withdrawn.
    const bool claimedOnEither = t1->m_disabilityClaim || m_mbTax->fld_5844.m_claim;
    if (source == FORM_T1)
        m_mbTax->fld_5844.m_claim = t1->m_disabilityClaim;
    else
        t1->m_disabilityClaim = m_mbTax->fld_5844.m_claim.m_value;
    const bool withdrawn = claimedOnEither && !t1->m_disabilityClaim;

    // The claim raised these two counts to 1. Any other number was typed, and a 1 may stand for a dependant.
    if (!withdrawn || MayClaimDependantsDisability(*t1, m_depInfo))
        return;
    // Only an exact 1 is cleared; a 2 stays. A missing form is passed over silently because the
    // sync does not depend on it.
    if (m_mb428A && m_mb428A->fld_60720 == 1)
        Clear(m_mb428A->fld_60720);
    if (m_mbCredit && m_mbCredit->fld_6095 == 1)
        Clear(m_mbCredit->fld_6095);
}

bool CMBTaxManager::HasTaxBeforeAMT()
{
    // False means either no positive amount or no MB428; the caller cannot tell the two apart.
    return Require(__func__, m_mbTax) && IsPositive(m_mbTax->fld_before_AMT);
}
