// The MB479 pass: family income and the refundable credits.

#include "manager/CMBTaxManager.h"

#include "forms/common/Amounts.h"

namespace {

// The lowest age that counts, tested with >=, so m_ageOver54 is false at 54 and true at 55.
constexpr int kHomeownersCreditAge = 55;

void FillStatus(TaxData_MB_Credit& mb479, const TaxData_T1New& t1, const TaxData_Sch5* sch5)
{
    mb479.m_hasSpouse = t1.HasSpouse();
    mb479.m_widowedInTaxYear = t1.IsWidowedInTaxYear();
    mb479.fld_ws_bSpouseNonResident = t1.m_spouseNonResident;
    mb479.m_spouseAgeNotUnder65 = t1.IsSpouseAgeNotUnder65();
    mb479.m_amountProrateDays = t1.m_amountProrateDays;
    mb479.m_totalProrateDays = t1.m_totalProrateDays;
    mb479.m_ageNotUnder65 = t1.IsAgeNotUnder65();
    mb479.m_ageOver54 = t1.GetAge() >= kHomeownersCreditAge;
    // A missing Schedule 5 and a dependant number of 0 both mean that no eligible dependant is
    // claimed.
    mb479.m_eligibleDependantClaimed = sch5 && sch5->m_eligibleDependantNo > 0;
}

// Two entries of the user's that the federal return overrules only when it has something to say.
void FillDisabilityAndRentAssist(TaxData_MB_Credit& mb479, const TaxData_T1New& t1)
{
    // Raises the count but never lowers it: 0 becomes 1, a typed 2 stays 2, and an unticked box
    // leaves it alone. SyncSharedField takes the 1 back when the claim is withdrawn.
    if (mb479.fld_bClaimPersonCredit && t1.m_disabilityClaim && mb479.fld_6095 < 1)
        mb479.fld_6095 = 1;
    // A federal amount of 0 keeps what was typed.
    if (IsPositive(t1.m_rentAssist))
        mb479.fld_61250 = t1.m_rentAssist;
}

void FillIncomes(TaxData_MB_Credit& mb479, const TaxData_T1New& t1)
{
    // For example, a net income of 40,000 with a deduction of 1,000 and an addition of 500 gives
    // 39,500.
    mb479.fld_t1_236 = t1.m_netIncome - t1.m_mb479NetIncomeDeduction + t1.m_netIncomeAddition;
    mb479.fld_spouse_t1_236 = t1.m_spouseNetIncome - t1.m_spouseNetIncomeDeduction;
    mb479.fld_t1_213 = t1.m_uccbRepayment + t1.m_rdspRepayment;
    mb479.fld_spouse_t1_213 = t1.m_spouseUccbRepayment + t1.m_spouseRdspRepayment;
    mb479.fld_UCCB = t1.m_uccb + t1.m_rdspIncome;
    mb479.fld_spouse_UCCB = t1.m_spouseUccb + t1.m_spouseRdspIncome;
}

void FillIdentification(CTaxData_T1299& t1299, const TaxData_T1New& t1)
{
    // The federal return writes into the string it is handed, so the field's m_value is passed as
    // the target.
    t1.ConstructFullName(t1299.fld_name.m_value);
    t1299.fld_SIN = t1.m_sin;
    t1.GetFullAddressWithoutPostcode(0, t1299.fld_addr.m_value);
}

} // namespace

// Only one spouse may claim the two housing credits, so a couple ticks those boxes themselves.
void CMBTaxManager::InitCreditClaims(TaxData_T1New* t1, OtherForm)
{
    // Returns without logging, unlike the passes that call Require, so a return without MB479 is
    // treated as normal here.
    if (!m_mbCredit)
        return;
    m_mbCredit->fld_bClaimPersonCredit = true;
    // For a couple the two boxes keep their state; they are not cleared.
    if (!t1->HasSpouse()) {
        m_mbCredit->fld_bClaimEduCredit = true;
        m_mbCredit->fld_bClaimSchCredit = true;
    }
}

// Adds to the federal return's provincial credits, which the host clears before each round.
void CMBTaxManager::CalcCreditForm(TaxData_T1New* t1, OtherForm, TaxData_Sch5* sch5, OtherForm)
{
    if (!Require(__func__, m_mbCredit))
        return;
    TaxData_MB_Credit& mb479 = *m_mbCredit;

    // The three fill steps come before CalculateCredits because the form cannot fetch federal data
    // itself.
    FillStatus(mb479, *t1, sch5);
    FillDisabilityAndRentAssist(mb479, *t1);
    FillIncomes(mb479, *t1);
    mb479.CalculateCredits();
    // Handed back as soon as it is known, so the federal return holds this round's family income
    // before the remaining forms run.
    t1->m_mbFamilyIncome = mb479.fld_adjusted_family_income;

    // Has to stand between the two calculations: it sets three credit lines of MB479 that must be
    // current when the total is drawn up.
    CalcRefundableCreditForms(*t1);
    mb479.CalculateTotalCredits();
    t1->m_provincialCredits += mb479.fld_mb_credit;
}

// Lines 77, 81 and 83 of MB479.
void CMBTaxManager::CalcRefundableCreditForms(const TaxData_T1New& t1)
{
    TaxData_MB_Credit& mb479 = *m_mbCredit;
    // Cleared first so that the credit of a form deleted since the last round does not stay in the
    // total.
    Clear(mb479.fld_6143, mb479.fld_6135, mb479.fld_6137);

    if (m_t1299) {
        FillIdentification(*m_t1299, t1);
        m_t1299->Calculate();
        mb479.fld_6143 = m_t1299->fld_credit;
    }
    if (m_t1256) {
        // The non-refundable half belongs to the tax pass, where it depends on the tax still left
        // at that point.
        m_t1256->CalculateRefundablePart();
        mb479.fld_6135 = m_t1256->fld_RefTC;
    }
    if (m_t1256_2) {
        m_t1256_2->CalculateRefundablePart();
        mb479.fld_6137 = m_t1256_2->fld_RefCredit;
    }
}
