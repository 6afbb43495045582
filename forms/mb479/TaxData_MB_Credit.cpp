/*
 * Works out Manitoba's refundable credits, checks the answers they rest on and files the results.
 * CalculateCredits settles the spouse's status and the family income first, then runs the sections
 * in a chain where each adds to or cuts the running amount left in the fields by the one before.
 * CalculateTotalCredits continues from fld_after_coop_credit, so it has to run after
 * CalculateCredits. Validate and WriteNetfile calculate no credits: they read the fields that the
 * calculation left behind, and need it to have run.
 */
#include "forms/mb479/TaxData_MB_Credit.h"

#include "forms/common/Amounts.h"
#include "forms/common/MessageList.h"
#include "forms/common/NetfileWriter.h"
#include "forms/common/Registration.h"
#include "forms/mb479/TaxForm_MB_Credit_tab1.h"
#include "forms/mb479/TaxForm_MB_Credit_tab2.h"
#include "forms/mb479/TaxForm_MB_Credit_tab3.h"
#include "forms/mb479/TaxForm_MB_Credit_tab4.h"
#include "forms/mb479/TaxForm_MB_Credit_tab5.h"

namespace {

// Personal tax credit.
constexpr double kBasicCredit = 195; // for self, the spouse or an eligible dependant
constexpr double kAgeCredit = 113;
constexpr double kDisabilityCredit = 113;
constexpr double kDisabledDependantCredit = 62;
constexpr double kChildCredit = 26;
constexpr double kPersonalCreditReductionRate = 0.01;

// Education property tax credit.
constexpr double kRentRate = 0.2;
constexpr double kEducationCreditMax = 700; // also the most that an advance can be
constexpr double kEducationCreditMaxAt65 = 1100;
constexpr double kEducationCreditReductionRate = 0.01;

// Seniors' school tax rebate.
constexpr double kSeniorsRebateMax = 470;
constexpr double kSeniorsRebateThreshold = 40000;
constexpr double kSeniorsRebateReductionRate = 0.02;

// School tax credit for homeowners. The guide's table starts at one income, falls row by row and ends at another.
constexpr double kHomeownersCreditMax = 175;
constexpr double kHomeownersTableStart = 15100;
constexpr double kHomeownersTableEnd = 23800;
constexpr double kHomeownersFirstRowCredit = 173;
constexpr double kHomeownersIncomePerRow = 100;
constexpr double kHomeownersReductionPerRow = 2;
constexpr double kSchoolTaxBaseAmount = 160;

// Social assistance. Code 61255 carries a percentage, or one of these two values.
constexpr double kSocialAssistanceFractionMax = 0.99;
// Both codes lie above 99, the highest percentage that the cap of 0.99 lets through, so a
// part-year share cannot be mistaken for either.
constexpr double kCodeForNotReceived = 100;
constexpr double kCodeForFullYear = 101;

// Other tax credits.
constexpr double kPrimaryCaregiverCredit = 1400;
constexpr double kFertilityCreditRate = 0.4;
constexpr double kFertilityCreditMax = 8000;
constexpr double kSeniorRecoveryCredit = 200;
constexpr double kPrintingCreditRate = 0.15;

// Computes the table row instead of storing the table. Below 15,100 the credit is the full 175;
// 15,250 falls in row 1 and gives 173 - 2 = 171; the last row, 86, gives 1; from 23,800 on it is
// 0.
double HomeownersTableCredit(double familyIncome)
{
    if (familyIncome < kHomeownersTableStart)
        return kHomeownersCreditMax;
    if (familyIncome >= kHomeownersTableEnd)
        return 0;
    const double row = std::trunc((familyIncome - kHomeownersTableStart) / kHomeownersIncomePerRow);
    return kHomeownersFirstRowCredit - kHomeownersReductionPerRow * row;
}

// The thousandth keeps 0.29, which is held as 0.28999..., from being cut down to 28.
double WholePercent(double fraction)
{
    // The nudge also lifts fractions just short of a whole percent: 0.2895 gives 29, while 0.285
    // still gives 28.
    return std::trunc((fraction + 0.001) * 100);
}

} // namespace

TaxData_MB_Credit::TaxData_MB_Credit() : CTaxData_Form(FORM_MB_CREDIT)
{
    REGISTER_MEMBERS(
        fld_t1_236, fld_spouse_t1_236, fld_t1_213, fld_spouse_t1_213, fld_after_t1_213, fld_spouse_after_t1_213,
        fld_UCCB, fld_spouse_UCCB, fld_after_UCCB, fld_spouse_after_UCCB, fld_adjusted_family_income, fld_6089,
        fld_t1con_bF6089, fld_bClaimPersonCredit, fld_basic_credit, fld_age_credit, fld_ws_bSpouseNonResident,
        fld_spouse_basic_credit, fld_ws_bCantClaimSpouseCredit, fld_bClaimSpouseAgeCredit, fld_spouseage_basic_credit,
        fld_bClaimSpouseDisabilityCredit, fld_disability_spouse_credit, fld_60900, fld_dependant_credit, fld_6095,
        fld_60950_credit, fld_6097, fld_60970_credit, fld_6099, fld_60999_credit, fld_61050,
        fld_before_personal_credit_rate, fld_before_personal_credit, fld_personal_credit, fld_bClaimEduCredit,
        fld_addr_1, fld_month_1, fld_rent_1, fld_matename_1, fld_landlord_1, fld_rollnumber_1, fld_addr_2, fld_month_2,
        fld_rent_2, fld_matename_2, fld_landlord_2, fld_rollnumber_2, fld_addr_3, fld_month_3, fld_rent_3,
        fld_matename_3, fld_landlord_3, fld_rollnumber_3, fld_addr_4, fld_month_4, fld_rent_4, fld_matename_4,
        fld_landlord_4, fld_rollnumber_4, fld_6110, fld_61100_credit, fld_6112, fld_6114, fld_61160,
        fld_edu_basic_credit, fld_adjusted_family_income_1, fld_27, fld_age65_edu_credit, fld_age_edu_credit,
        fld_min_25_29, fld_edu_credit, fld_b4_61170, fld_6106, fld_Line34, fld_Line35, fld_FamIncome, fld_AfterBaseAmt,
        fld_B4SeniorSchTaxRebate, fld_SeniorSchTaxRebate, fld_AfterSeniorSchTaxRebate, fld_bClaimSchCredit, fld_Line42,
        fld_6120, fld_6122, fld_after_6122, fld_Line48, fld_temp40, fld_31, fld_32, fld_before_6124, fld_6124,
        fld_after_6124, fld_61250, fld_after_61250, fld_personal_credit_1, fld_before_61255, fld_61255,
        fld_61255_forprint, fld_61255_option, fld_61255_condensed, fld_after_61255, fld_b4_61260, fld_b61260, fld_61260,
        fld_after_6125, fld_61268, fld_61268a, fld_after_61268, fld_ws_b61271, fld_61271, fld_ws_b61272, fld_61272,
        fld_after_61272, fld_b4_6131, fld_6131, fld_after_coop_credit, fld_6134, fld_b4_6138, fld_6138, fld_6139,
        fld_after_6139, fld_b4_6143, fld_6143, fld_after_6143, fld_PrintIncome, fld_6148, fld_b4_6135, fld_6135,
        fld_b4_6137, fld_6137, fld_mb_credit);
    addFieldOldName(fld_ws_bCantClaimSpouseCredit.m_name, "fld_bClaimNonSpouseCredit");
}

int TaxData_MB_Credit::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    return AppendPages<TaxForm_MB_Credit_tab1, TaxForm_MB_Credit_tab2, TaxForm_MB_Credit_tab3, TaxForm_MB_Credit_tab4,
                       TaxForm_MB_Credit_tab5>(pages, this, parent);
}

// A spouse who died in the year counts even though m_hasSpouse may be false. The box that gives up
// the credit overrides both, and CalcSpouseStatus may tick it, so the answer is settled only after
// that call.
bool TaxData_MB_Credit::IsSpouseCreditClaimable() const
{
    return (m_hasSpouse || m_widowedInTaxYear) && !fld_ws_bCantClaimSpouseCredit;
}

// With a spouse, the question applies until m_spouseNoSocialAssistance says otherwise. A single
// person without social assistance is not asked, and CalcSocialAssistance then leaves the credits
// whole.
bool TaxData_MB_Credit::SocialAssistanceQuestionApplies() const
{
    return m_receivedSocialAssistance || (m_hasSpouse && !m_spouseNoSocialAssistance);
}

// The order matters: the education credit needs the amount for those 65 or older, the seniors'
// rebate needs the education credit, and the homeowners' credit needs both. A call moved up would
// read the results of the previous calculation.
int TaxData_MB_Credit::CalculateCredits()
{
    if (m_province != PROVINCE_MB)
        ClearClaimsOfNonResidents();
    CalcSpouseStatus();
    CalcFamilyIncome();
    CalcPersonalCredit();
    CalcEducationCreditAt65();
    CalcEducationPropertyCredit();
    CalcSeniorsRebate();
    CalcHomeownersCredit();
    CalcRentAssist();
    CalcSocialAssistance();
    CalcCaregiverAndFertilityCredits();
    CalcSeniorRecoveryCredits();
    fld_after_coop_credit = fld_b4_6131 + fld_6131;
    return 0;
}

// The three sections with a claim box and lines 54, 58 and 63 are for those who lived in Manitoba at the year's end.
void TaxData_MB_Credit::ClearClaimsOfNonResidents()
{
    // Clearing a claim box is enough to empty its section, because the section's method finds the
    // box unticked and clears its own amounts. That is why this runs before them.
    Clear(fld_bClaimPersonCredit, fld_bClaimEduCredit, fld_bClaimSchCredit, fld_61250, fld_61255, fld_61268);
}

void TaxData_MB_Credit::CalcSpouseStatus()
{
    if (!m_hasSpouse || fld_ws_bSpouseNonResident)
        fld_6089.m_value.Empty();
    if (HasSeparateResidence())
        fld_t1con_bF6089 = true;
    // A spouse who lives apart for medical reasons, or abroad, leaves the whole of column 2 blank.
    if (HasSeparateResidence() || (m_hasSpouse && fld_ws_bSpouseNonResident))
        Clear(fld_spouse_t1_236, fld_spouse_t1_213, fld_spouse_UCCB);
    // Has to be set before CalcPersonalCredit, which asks IsSpouseCreditClaimable.
    if (fld_ws_bSpouseNonResident)
        fld_ws_bCantClaimSpouseCredit = true;
}

void TaxData_MB_Credit::CalcFamilyIncome()
{
    fld_after_t1_213 = fld_t1_236 + fld_t1_213;
    // Each column stops at 0 by itself, so a negative result for one spouse does not lower the
    // other's income: 10,000 and -500 make a family income of 10,000, not 9,500.
    fld_after_UCCB = NotNegative(fld_after_t1_213 - fld_UCCB);
    fld_spouse_after_t1_213 = fld_spouse_t1_236 + fld_spouse_t1_213;
    fld_spouse_after_UCCB = NotNegative(fld_spouse_after_t1_213 - fld_spouse_UCCB);
    fld_adjusted_family_income = fld_after_UCCB + fld_spouse_after_UCCB;
}

void TaxData_MB_Credit::CalcPersonalCredit()
{
    fld_before_personal_credit_rate = fld_adjusted_family_income;
    // The reduction is worked out before the claim is tested, so these two lines are filled in
    // even when the credit is not claimed.
    fld_before_personal_credit = fld_adjusted_family_income * kPersonalCreditReductionRate;
    if (!fld_bClaimPersonCredit) {
        Clear(fld_basic_credit, fld_age_credit, fld_spouse_basic_credit, fld_spouseage_basic_credit,
              fld_disability_spouse_credit, fld_60900, fld_dependant_credit, fld_6095, fld_60950_credit, fld_6097,
              fld_60970_credit, fld_6099, fld_60999_credit, fld_61050, fld_personal_credit);
        return;
    }
    fld_basic_credit = kBasicCredit;
    fld_age_credit = m_ageNotUnder65 ? kAgeCredit : 0;
    CalcSpouseCredits();
    // Nothing here prevents this amount and the spouse's from both being counted; Validate reports
    // that combination.
    fld_dependant_credit = m_eligibleDependantClaimed ? kBasicCredit : 0;
    fld_60950_credit = fld_6095 * kDisabilityCredit;
    fld_60970_credit = fld_6097 * kDisabledDependantCredit;
    fld_60999_credit = fld_6099 * kChildCredit;
    fld_61050 = fld_basic_credit + fld_age_credit + fld_60900 + fld_dependant_credit + fld_60950_credit +
                fld_60970_credit + fld_60999_credit;
    // With a family income of 30,000 the reduction is 300, so a single person of 65 with 195 + 113
    // = 308 in credits keeps 8. A larger reduction gives 0, not a negative credit.
    fld_personal_credit = NotNegative(fld_61050 - fld_before_personal_credit);
}

// A non-resident spouse has ticked the box that gives up these lines, so line 12 is 0 for them too.
void TaxData_MB_Credit::CalcSpouseCredits()
{
    // This unticks the stored boxes themselves, so the answers do not come back if the spouse
    // becomes claimable again.
    if (!IsSpouseCreditClaimable())
        Clear(fld_bClaimSpouseAgeCredit, fld_bClaimSpouseDisabilityCredit);
    if (!m_spouseAgeNotUnder65)
        Clear(fld_bClaimSpouseAgeCredit);
    fld_spouse_basic_credit = IsSpouseCreditClaimable() ? kBasicCredit : 0;
    // The tests above have already unticked a box that may not count, so the box alone decides
    // here.
    fld_spouseage_basic_credit = fld_bClaimSpouseAgeCredit ? kAgeCredit : 0;
    fld_disability_spouse_credit = fld_bClaimSpouseDisabilityCredit ? kDisabilityCredit : 0;
    fld_60900 = fld_spouse_basic_credit + fld_spouseage_basic_credit + fld_disability_spouse_credit;
}

// Lines 24 to 26, whether or not the credit is claimed. Only the taxpayer's own age counts.
void TaxData_MB_Credit::CalcEducationCreditAt65()
{
    fld_edu_basic_credit = m_ageNotUnder65 ? kEducationCreditMaxAt65 : 0;
    fld_adjusted_family_income_1 = fld_adjusted_family_income;
    fld_27 = fld_adjusted_family_income * kEducationCreditReductionRate;
    // Turns negative when the family income exceeds 110,000. That is harmless, because
    // CalcEducationPropertyCredit takes the larger of this and 700.
    fld_age65_edu_credit = m_ageNotUnder65 ? fld_edu_basic_credit - fld_27 : 0;
}

void TaxData_MB_Credit::CalcEducationPropertyCredit()
{
    if (!fld_bClaimEduCredit) {
        Clear(fld_6110, fld_61100_credit, fld_6112, fld_6114, fld_61160, fld_age_edu_credit, fld_min_25_29,
              fld_edu_credit);
        return;
    }
    fld_61100_credit = fld_6110 * kRentRate;
    // Writes the capped advance back into the entry itself, so an advance of 800 becomes 700 in
    // the field and in what is filed.
    fld_6114 = Lesser(fld_6114, kEducationCreditMax);
    fld_61160 = fld_61100_credit + fld_6112 + fld_6114;
    // From a family income of 40,000 the reduced 1,100 is no more than 700, and the ordinary
    // maximum takes over. The explicit double is needed because the two arguments have different
    // types.
    fld_age_edu_credit = std::max<double>(kEducationCreditMax, fld_age65_edu_credit);
    fld_min_25_29 = Lesser(fld_61160, fld_age_edu_credit);
    // The advance counts as help already received. At 65 with an income of 25,000 the maximum is
    // 1,100 - 250 = 850; property tax of 1,000 plus an advance of 700 exceeds it, so 850 - 700 =
    // 150 is still due.
    fld_edu_credit = NotNegative(fld_min_25_29 - fld_6114);
}

// The conditions printed on the form (a homeowner, 65 or older) are not tested: an amount on line 32 is the claim.
void TaxData_MB_Credit::CalcSeniorsRebate()
{
    fld_b4_61170 = fld_edu_credit;
    // Takes the credit before the advance is deducted, unlike the line above, so school tax
    // covered by the advance earns no rebate. Without an education claim it is 0 and the full
    // school tax counts, up to the cap.
    fld_Line34 = fld_min_25_29;
    fld_Line35 = Within(fld_6106 - fld_Line34, 0, kSeniorsRebateMax);
    fld_FamIncome = fld_adjusted_family_income;
    fld_AfterBaseAmt = NotNegative(fld_FamIncome - kSeniorsRebateThreshold);
    fld_B4SeniorSchTaxRebate = fld_AfterBaseAmt * kSeniorsRebateReductionRate;
    // School tax of 1,000 less 700 leaves 300; an income of 45,000 takes off 2% of 5,000, which is
    // 100, and the rebate is 200. Even the full 470 is used up at an income of 63,500.
    fld_SeniorSchTaxRebate = NotNegative(fld_Line35 - fld_B4SeniorSchTaxRebate);
    fld_AfterSeniorSchTaxRebate = fld_b4_61170 + fld_SeniorSchTaxRebate;
}

void TaxData_MB_Credit::CalcHomeownersCredit()
{
    fld_Line42 = fld_AfterSeniorSchTaxRebate;
    fld_Line48 = fld_SeniorSchTaxRebate;
    fld_31 = fld_61160;
    fld_32 = fld_min_25_29;
    // What the education credit left uncovered, and the last of the three limits on fld_6124. It
    // is 0 when the education credit is not claimed, and the homeowners' credit is then 0 as well.
    fld_before_6124 = NotNegative(fld_31 - fld_32);
    if (fld_bClaimSchCredit) {
        fld_6120 = m_ageOver54 ? HomeownersTableCredit(fld_adjusted_family_income) : 0;
        fld_after_6122 = NotNegative(fld_6122 - kSchoolTaxBaseAmount);
        fld_temp40 = NotNegative(fld_after_6122 - fld_Line48);
        // The smallest of three limits. An income of 15,250 allows 171; school tax of 500 less 160
        // and less a rebate of 200 leaves 140; with 1,000 uncovered, the credit is 140.
        fld_6124 = Lesser(Lesser(fld_6120, fld_temp40), fld_before_6124);
    } else {
        // fld_6122 is an entry, not a result, so unticking the claim box discards it.
        Clear(fld_6120, fld_6122, fld_after_6122, fld_temp40, fld_6124);
    }
    fld_after_6124 = fld_Line42 + fld_6124;
}

void TaxData_MB_Credit::CalcRentAssist()
{
    // The deduction stops at 0 before the personal credit is added, so it cannot eat into that
    // credit: 500 less 600, plus a personal credit of 100, leaves 100.
    fld_after_61250 = NotNegative(fld_after_6124 - fld_61250);
    fld_personal_credit_1 = fld_personal_credit;
    fld_before_61255 = fld_after_61250 + fld_personal_credit_1;
}

// Turns the answer into a factor between 0 and 1 for the credits so far: 1 keeps them whole, 0
// removes them. fld_61255_condensed records the answer as a number and tells the next calculation
// where a factor of 1 came from.
void TaxData_MB_Credit::CalcSocialAssistance()
{
    const bool applies = SocialAssistanceQuestionApplies();
    if (!applies)
        fld_61255_option = NoAnswer;

    if (!applies || fld_61255_option == NotReceived) {
        fld_61255 = 1;
        fld_61255_condensed = kCodeForNotReceived;
    } else if (fld_61255_option == FullYear) {
        fld_61255 = 0;
        fld_61255_condensed = kCodeForFullYear;
    } else if (fld_61255_option == PartOfYear) {
        // The 1 that stood for "not received" is not a fraction from the slip.
        if (fld_61255_condensed == kCodeForNotReceived && fld_61255 == 1)
            fld_61255 = 0;
        // A leftover 1 has become 0 by now, which Validate reports. Without that reset the cap
        // would turn it into 0.99, which would pass as an entered fraction.
        fld_61255 = Within(fld_61255, 0, kSocialAssistanceFractionMax);
        fld_61255_condensed = WholePercent(fld_61255);
    } else {
        fld_61255 = 0; // no credit until the question is answered
    }
    fld_61255_forprint = fld_61255;
    // Credits added after this point are not reduced for social assistance. A factor of 0.25 turns
    // 400 into 100.
    fld_after_61255 = fld_before_61255 * fld_61255_forprint;
}

void TaxData_MB_Credit::CalcCaregiverAndFertilityCredits()
{
    fld_b4_61260 = fld_after_61255;
    // The province is tested here because ClearClaimsOfNonResidents leaves this box alone; the
    // tick stays and only the amount becomes 0.
    fld_61260 = fld_b61260 && m_province == PROVINCE_MB ? kPrimaryCaregiverCredit : 0;
    fld_after_6125 = fld_b4_61260 + fld_61260;
    const double shareOfYear = div(m_amountProrateDays, m_totalProrateDays, 0.0);
    // The share of the year applies before the cap. Costs of 30,000 give 12,000, and half a year
    // makes that 6,000; capping first would give only 4,000.
    fld_61268a = Lesser(fld_61268 * kFertilityCreditRate * shareOfYear, kFertilityCreditMax);
    fld_after_61268 = fld_after_6125 + fld_61268a;
}

void TaxData_MB_Credit::CalcSeniorRecoveryCredits()
{
    const bool hasSeniorSpouse = (m_hasSpouse || m_widowedInTaxYear) && m_spouseAgeNotUnder65;
    // Age is tested for each person separately, so one can qualify without the other and together
    // they add at most 400.
    if (!m_ageNotUnder65)
        Clear(fld_ws_b61271);
    if (!hasSeniorSpouse)
        Clear(fld_ws_b61272);
    fld_61271 = fld_ws_b61271 ? kSeniorRecoveryCredit : 0;
    fld_61272 = fld_ws_b61272 ? kSeniorRecoveryCredit : 0;
    fld_after_61272 = fld_61271 + fld_61272;
    fld_b4_6131 = fld_after_61268 + fld_after_61272;
}

// The maximums printed on lines 81 and 83 are applied by the forms that those credits come from.
int TaxData_MB_Credit::CalculateTotalCredits()
{
    // Has to come before the test of the province, which would otherwise clear fld_6148 only for
    // this line to fill it again.
    fld_6148 = fld_PrintIncome * kPrintingCreditRate;
    if (m_province != PROVINCE_MB)
        Clear(fld_6138, fld_6139, fld_6143, fld_6148);

    // The rest is a running total in the order of the form. The amounts not cleared above, such as
    // fld_6134 and fld_6135, count in any province.
    fld_b4_6138 = fld_after_coop_credit + fld_6134;
    fld_after_6139 = fld_6138 + fld_6139;
    fld_b4_6143 = fld_b4_6138 + fld_after_6139;
    fld_after_6143 = fld_b4_6143 + fld_6143;
    fld_b4_6135 = fld_after_6143 + fld_6148;
    fld_b4_6137 = fld_b4_6135 + fld_6135;
    fld_mb_credit = fld_b4_6137 + fld_6137;
    return 0;
}

int TaxData_MB_Credit::Validate(unsigned char, std::list<CString>& messages)
{
    MessageList errors(messages);
    errors.AddIf(HasSeparateResidence() && fld_ws_bSpouseNonResident,
                 "If spouse or common-law partner is a non-resident, please clear field 60890 for involuntary "
                 "separation.");
    errors.AddIf(IsPositive(fld_dependant_credit) && IsPositive(fld_60900),
                 "Line 13 as dependant amount on page 1 can NOT be claimed while there is an amount in field 60900 "
                 "on the same page.");
    // fld_6120 comes from age and income alone, so it can be positive while the school tax that
    // the credit rests on has not been entered.
    errors.AddIf(IsNonZero(fld_6120) && !IsNonZero(fld_6122),
                 "Field 61200 requires an amount in field 61220 on page 4.");
    // In this state CalcSocialAssistance uses a factor of 0, so the credits before it stay lost
    // until the question is answered.
    errors.AddIf(fld_61255_option == NoAnswer && SocialAssistanceQuestionApplies(),
                 "Please choose the answer for the field 61255 about social assistance.");
    errors.AddIf(fld_61255_option == PartOfYear && !IsNonZero(fld_61255),
                 "Field 6130 on page 3 should be greater than 0, but less than 1.");
    return errors.Added();
}

// Sections behind a claim box are filed only when it is ticked; the other amounts are passed on
// whatever the boxes say.
void TaxData_MB_Credit::WriteNetfile(unsigned char, NetfileGenObjParamStru& param)
{
    NetfileWriter out(param);
    FileSpouseStatus(out);
    if (fld_bClaimPersonCredit)
        FilePersonalCredit(out);
    if (fld_bClaimEduCredit)
        FileEducationPropertyCredit(out);
    out.Dollars(61170, fld_6106);
    // The table credit is filed only together with the school tax, the same pairing that Validate
    // asks for.
    if (IsPositive(fld_6122)) {
        out.Dollars(61200, fld_6120);
        out.Dollars(61220, fld_6122);
    }
    out.Dollars(61240, fld_6124);
    out.Dollars(61250, fld_61250);
    // When the question does not apply, the factor of 1 is internal and no code is filed for it.
    if (SocialAssistanceQuestionApplies())
        FileSocialAssistance(out);
    out.Cents(61260, fld_61260);
    // Files the costs that were entered, not the credit in fld_61268a.
    out.Dollars(61268, fld_61268);
    out.Dollars(61271, fld_61271);
    out.Dollars(61272, fld_61272);
    out.Cents(61310, fld_6131);
    out.Cents(61340, fld_6134);
    out.Cents(61380, fld_6138);
    out.Cents(61390, fld_6139);
    out.Cents(61430, fld_6143);
    out.Cents(61480, fld_6148);
    out.Cents(61484, fld_6135);
    out.Cents(61490, fld_6137);
}

void TaxData_MB_Credit::FileSpouseStatus(NetfileWriter& out) const
{
    // At most one of the two codes is filed, and living apart takes precedence over a spouse
    // abroad.
    if (HasSeparateResidence())
        out.Count(60890, 1);
    else if (m_hasSpouse && fld_ws_bSpouseNonResident)
        out.Count(55270, 1);
}

void TaxData_MB_Credit::FilePersonalCredit(NetfileWriter& out) const
{
    out.Dollars(60900, fld_60900);
    out.Count(60950, fld_6095);
    out.Count(60970, fld_6097);
    out.Count(60999, fld_6099);
    out.Dollars(61050, fld_61050);
}

void TaxData_MB_Credit::FileEducationPropertyCredit(NetfileWriter& out) const
{
    // The rent itself is filed, not the 20% that counts towards the credit.
    out.Dollars(61100, fld_6110);
    out.Dollars(61120, fld_6112);
    if (IsPositive(fld_6114))
        out.Dollars(61140, fld_6114);
    else if (IsPositive(fld_6112))
        out.Count(9914, 1); // property tax was paid, but no advance received
    out.Dollars(61160, fld_61160);
}

// An unanswered question files nothing. Neither does "not received" when the question arose only
// because of the spouse.
void TaxData_MB_Credit::FileSocialAssistance(NetfileWriter& out) const
{
    // "Not received" is filed only by someone whose own return shows social assistance.
    if (fld_61255_option == NotReceived && m_receivedSocialAssistance)
        out.Count(61255, kCodeForNotReceived);
    else if (fld_61255_option == FullYear)
        out.Count(61255, kCodeForFullYear);
    else if (fld_61255_option == PartOfYear)
        out.Count(61255, WholePercent(fld_61255));
}
