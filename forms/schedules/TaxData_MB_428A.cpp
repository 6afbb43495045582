/*
 * Works out the Manitoba Family Tax Benefit: a total of personal, age, disability and child
 * amounts, less a percentage of net income, and not below zero. CalculateFamilyTaxBenefit is the
 * entry point and reads the m_ members, which the manager must set first. It fills the amounts for
 * the couple, then the counts, then the totals. WriteNetfile sends what the last calculation left
 * in the fields.
 */
#include "forms/schedules/TaxData_MB_428A.h"

#include "forms/common/Amounts.h"
#include "forms/common/NetfileWriter.h"
#include "forms/common/Registration.h"
#include "forms/schedules/TaxForm_MB_428A_tab1.h"

namespace {

constexpr double kBasicAmount = 2065;             // lines 1 to 5
constexpr double kDisabilityOrChildAmount = 2752; // lines 6 to 9
constexpr double kReductionRate = 0.09;

} // namespace

TaxData_MB_428A::TaxData_MB_428A() : CTaxData_Form(FORM_MB_428A)
{
    REGISTER_MEMBERS(fld_basic_reduction, fld_spouse_reduction, fld_dep_reduction, fld_age_reduction, fld_60700,
                     fld_60710, fld_60720, fld_60720_credit, fld_60740_overwrite, fld_60740, fld_60740_credit,
                     fld_60760_overwrite, fld_60760, fld_60760_credit, fld_beforeline236, fld_t1_236,
                     fld_b4_familyreduction, fld_familyreduction, fld_childname_1, fld_relation_1, fld_date_1,
                     fld_sin_1, fld_childname_2, fld_relation_2, fld_date_2, fld_sin_2, fld_childname_3, fld_relation_3,
                     fld_date_3, fld_sin_3, fld_childname_4, fld_relation_4, fld_date_4, fld_sin_4, fld_childname_5,
                     fld_relation_5, fld_date_5, fld_sin_5);
}

int TaxData_MB_428A::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    return AppendPages<TaxForm_MB_428A_tab1>(pages, this, parent);
}

int TaxData_MB_428A::CalculateFamilyTaxBenefit()
{
    // The same share scales the credits and the income reduction. With 73 of 365 days it is 0.2,
    // so a basic amount of 2065 becomes 413.
    const double shareOfYear = div(m_amountProrateDays, m_totalProrateDays, 0.0);
    CalcAmountsForSelfAndSpouse(shareOfYear);
    // Must come before the three credits below, which multiply the counts that this call fills in
    // or clears.
    CalcCounts();
    fld_60720_credit = fld_60720 * kDisabilityOrChildAmount * shareOfYear;
    fld_60740_credit = fld_60740 * kDisabilityOrChildAmount * shareOfYear;
    fld_60760_credit = fld_60760 * kDisabilityOrChildAmount * shareOfYear;
    fld_beforeline236 = fld_basic_reduction + fld_spouse_reduction + fld_dep_reduction + fld_age_reduction + fld_60700 +
                        fld_60710 + fld_60720_credit + fld_60740_credit + fld_60760_credit;
    fld_b4_familyreduction = shareOfYear * fld_t1_236 * kReductionRate;
    fld_familyreduction = NotNegative(fld_beforeline236 - fld_b4_familyreduction);
    return 0;
}

void TaxData_MB_428A::CalcAmountsForSelfAndSpouse(double shareOfYear)
{
    const double basicAmount = kBasicAmount * shareOfYear;
    fld_basic_reduction = basicAmount;
    // Only the sign of the MB428 amount counts here, not its size: any positive value gives the
    // whole prorated basic amount.
    fld_spouse_reduction = IsPositive(m_spouseAmount) ? basicAmount : 0;
    fld_dep_reduction = IsPositive(m_eligibleDependantAmount) ? basicAmount : 0;
    fld_age_reduction = m_ageNotUnder65 ? basicAmount : 0;
    fld_60700 = m_spouseAgeClaim ? basicAmount : 0;
    fld_60710 = m_spouseDisabilityClaim ? kDisabilityOrChildAmount * shareOfYear : 0;
}

void TaxData_MB_428A::CalcCounts()
{
    // A disabled filer has at least one claim, while a higher number stays: 0 becomes 1 and 2
    // remains 2.
    if (m_selfDisabled && fld_60720 < 1)
        fld_60720 = 1;
    // Without the tick, the manager's default replaces the number on each calculation.
    if (!fld_60740_overwrite)
        fld_60740 = m_disabledDependantCountDefault;
    if (!fld_60760_overwrite)
        fld_60760 = m_childCountDefault;

    // The spouse with the higher income claims the dependants. With equal incomes neither does.
    if (m_hasSpouse && !m_higherIncome) {
        Clear(fld_60740, fld_60760);
        if (!m_selfDisabled)
            Clear(fld_60720);
    }
}

void TaxData_MB_428A::WriteNetfile(unsigned char, NetfileGenObjParamStru& param)
{
    NetfileWriter out(param);
    out.Dollars(60700, fld_60700);
    out.Dollars(60710, fld_60710);
    out.Count(60720, fld_60720);
    out.Count(60740, fld_60740);
    out.Count(60760, fld_60760);
}
