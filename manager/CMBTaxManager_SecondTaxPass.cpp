// The second MB428 pass: Schedule MB(S2), MB428-A, the credits, and on down to the Manitoba tax.

#include "manager/CMBTaxManager.h"

#include "forms/common/Amounts.h"

namespace {

constexpr double kAllIncomeInManitoba = 100; // percent
constexpr double kNoCapPerDependant = 0;

// Line 40 of MB428.
double CalcSpouseTransfer(TaxData_MB_Sch2& mbSch2, const TaxData_MB_Tax& mb428, const TaxData_T1New& t1)
{
    mbSch2.m_totalProrateDays = static_cast<int>(t1.m_totalProrateDays);
    mbSch2.m_baseProrateDays = static_cast<int>(t1.m_baseProrateDays);
    // The spouse's age amount is that of a full year; it is the transfer as a whole that is prorated.
    const int fullYear = mbSch2.m_totalProrateDays;
    mbSch2.m_ageAmount =
        TaxData_T1New::CalculateAgeAmount(mbSch2.m_spouseAgeNotUnder65, mbSch2.m_spouseNetIncome, fullYear, fullYear,
                                          kAgeAmountMax, kAgeAmountThreshold, kAgeAmountReductionRate);
    // Line 1 may be typed over only for a spouse who immigrated and whose return is prepared elsewhere.
    if (!t1.IsSpouseImmigrant() || t1.isCoupledReturn())
        Clear(mbSch2.fld_overwrite_5902);
    mbSch2.CalculateSch2();
    return div(mbSch2.fld_result, mb428.m_totalProrateDays, 0.0) * mb428.m_amountProrateDays;
}

// Lines 5 and 6 of MB428-A follow what Schedule MB(S2) has just transferred.
void FillSpouseClaims(TaxData_MB_428A& mb428A, const TaxData_T1New& t1, const TaxData_MB_Sch2* mbSch2)
{
    const bool transfers = t1.CanClaimSpouse() && mbSch2;
    mb428A.m_spouseAgeClaim = transfers && IsPositive(mbSch2->fld_1) && Exceeds(mbSch2->fld_1, mbSch2->fld_59120);
    mb428A.m_spouseDisabilityClaim =
        transfers && IsPositive(mbSch2->fld_3) && Exceeds(mbSch2->fld_result, mbSch2->fld_4);
}

// Line 41 of MB428.
double CalcFamilyTaxBenefit(TaxData_MB_428A& mb428A, const TaxData_MB_Tax& mb428, const TaxData_T1New& t1)
{
    mb428A.m_disabledDependantCountDefault = t1.m_disabledDependant18Count;
    mb428A.m_childCountDefault = t1.m_childCount;
    mb428A.m_eligibleDependantAmount = mb428.fld_dep_amount;
    mb428A.m_spouseAmount = mb428.fld_spouse_amount;
    mb428A.m_amountProrateDays = t1.m_amountProrateDays;
    mb428A.m_totalProrateDays = t1.m_totalProrateDays;
    mb428A.m_hasSpouse = t1.HasSpouse();
    mb428A.m_higherIncome = !t1.HasSpouse() || Exceeds(t1.m_netIncome, t1.m_spouseNetIncome);
    mb428A.m_selfDisabled = t1.m_disabilityClaim != 0;
    mb428A.CalculateFamilyTaxBenefit();
    return mb428A.fld_familyreduction;
}

void FillMedicalExpenses(TaxData_MB_Tax& mb428, const TaxData_T1New& t1)
{
    mb428.fld_medexpense = t1.m_medicalExpenses;
    mb428.fld_5872 = t1.GetMedExpForLine331(kMedicalThresholdRate, kMedicalThresholdMax, kNoCapPerDependant);
}

void FillOtherTaxes(TaxData_MB_Tax& mb428, const TaxData_T1206New* t1206, const TaxData_T691* t691,
                    const TaxData_T2203* t2203)
{
    mb428.fld_6151 = t1206 ? t1206->m_mbSplitIncomeTax : 0;
    mb428.fld_fromT691 = t691 ? NotNegative(t691->m_line111 - t691->m_line114) : 0;
    mb428.fld_t2203_mb_percent = t2203 ? t2203->m_mbPercent : kAllIncomeInManitoba;
}

// Line 70 of MB428. Every country's form starts from the same tax.
double CalcForeignTaxCredit(const std::list<TaxData_T2209_2036*>& t2036List, const TaxData_MB_Tax& mb428,
                            const TaxData_T1New& t1)
{
    if (t1.getMainTaxProvince() != PROVINCE_MB || IsPositive(mb428.fld_minimum_tax))
        return 0;
    double credit = 0;
    for (TaxData_T2209_2036* t2036 : t2036List) {
        t2036->m_provincialTaxBeforeFtc = mb428.GetTaxBeforeForeignTaxCredit();
        t2036->CalculateT2036Part();
        credit += t2036->m_provincialFtc;
    }
    return credit;
}

// What takes the place of line 79 of MB428.
double CalcTaxWithSplitIncome(TaxData_T1206New& t1206, const TaxData_MB_Tax& mb428)
{
    t1206.m_mbDisabilityAmount = mb428.fld_disability;
    t1206.m_mbDisabilityTransfer = mb428.fld_disability_transfer;
    t1206.m_mbForeignTaxCredit = mb428.fld_foreign_tax_credit;
    t1206.m_mbTaxBefore = mb428.fld_mb_tax;
    t1206.CalculateProvincial();
    return t1206.m_mbTaxResult;
}

} // namespace

// Adds to the federal return's provincial tax, which the host clears before each round.
void CMBTaxManager::CalcTaxPart2(TaxData_T1New* t1, TaxData_T2203* t2203, OtherForm, OtherForm, OtherForm,
                                 TaxData_T1206New* t1206, std::list<TaxData_T2209_2036*>* t2036List, TaxData_T691* t691,
                                 OtherForm, OtherForm)
{
    if (!Require(__func__, m_mbTax, m_mb428A))
        return;
    TaxData_MB_Tax& mb428 = *m_mbTax;

    mb428.fld_spouse_transfer = m_mbSch2 ? CalcSpouseTransfer(*m_mbSch2, mb428, *t1) : 0;
    FillSpouseClaims(*m_mb428A, *t1, m_mbSch2);
    mb428.fld_6147 = CalcFamilyTaxBenefit(*m_mb428A, mb428, *t1);
    FillMedicalExpenses(mb428, *t1);
    FillOtherTaxes(mb428, t1206, t691, t2203);
    mb428.CalculateCreditsAndTax();

    mb428.fld_foreign_tax_credit = CalcForeignTaxCredit(*t2036List, mb428, *t1);
    mb428.ApplyForeignTaxCredit();
    CalcInvestmentCredits();
    if (t1206)
        mb428.fld_mb_tax = CalcTaxWithSplitIncome(*t1206, mb428);
    t1->m_provincialTax += mb428.fld_mb_tax;
}

// Lines 72 to 79 of MB428. Each form is given the tax that the one before it left.
void CMBTaxManager::CalcInvestmentCredits()
{
    TaxData_MB_Tax& mb428 = *m_mbTax;
    Clear(mb428.fld_60830, mb428.fld_60850, mb428.fld_60860, mb428.fld_60920);

    if (m_t1256) {
        m_t1256->fld_line61MB428 = mb428.fld_b4_6085;
        m_t1256->CalculateNonRefundablePart();
        mb428.fld_60830 = m_t1256->fld_6085;
    }
    mb428.ApplyCommunityEnterpriseCredit();

    if (m_t1256_1) {
        m_t1256_1->fld_LineFrom428 = mb428.fld_b4_6092;
        m_t1256_1->CalculateCredit();
        mb428.fld_60850 = m_t1256_1->fld_CurClaim;
    }
    mb428.ApplySmallBusinessVentureCredit();

    if (m_t1256_2) {
        m_t1256_2->fld_line5 = mb428.fld_b4_60860;
        m_t1256_2->CalculateNonRefundablePart();
        mb428.fld_60860 = m_t1256_2->fld_NonRefCredit;
    }
    mb428.ApplyEmployeeSharePurchaseCredit();

    if (m_t1241) {
        m_t1241->fld_line69from428 = mb428.fld_b4_6083;
        m_t1241->CalculateCredit();
        mb428.fld_60920 = m_t1241->fld_currentclaim;
    }
    mb428.ApplyMineralExplorationCredit();
}
