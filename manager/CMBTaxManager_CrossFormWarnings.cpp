// Warnings where the Manitoba forms of one return disagree with the federal return or with each other.

#include "manager/CMBTaxManager.h"

#include "forms/common/Amounts.h"
#include "forms/common/MessageList.h"

namespace {

// Both ages are inclusive. Children up to 16 count, and disabled ones up to 18.
constexpr int kArtsLastAge = 16;
constexpr int kArtsLastAgeIfDisabled = 18;

// Compares whether amounts were entered, not how large they are: 500 and 300 give false, 500 and 0
// give true, and two zeros give false.
bool OnlyOneClaimed(double federal, double provincial)
{
    return IsNonZero(federal) != IsNonZero(provincial);
}

double ChildrensArtsLimit(const DependantInfoStruct* dependants)
{
    // Without dependant information the limit is 0, so CheckPersonalAmounts warns about a positive
    // amount in fld_5841.
    if (!dependants)
        return 0;
    const int children = dependants->GetDepChildrenNumberBetweenAges(0, kArtsLastAge);
    // Starts at 17 so that a disabled child of 16 or younger, already in the first count, is not
    // counted twice.
    const int olderButDisabled = dependants->GetDisabledDependantsBetweenAges(kArtsLastAge + 1, kArtsLastAgeIfDisabled);
    const int disabled = dependants->GetDisabledDependantsBetweenAges(0, kArtsLastAgeIfDisabled);
    // Take children of 10 and 12, the latter disabled, and a disabled one of 17. The counts are 2,
    // 1 and 2, which gives three times the maximum per child plus two supplements. A 17-year-old
    // without a disability adds nothing.
    return kChildrensArtsMaxPerChild * (children + olderButDisabled) + kChildrensArtsDisabilitySupplement * disabled;
}

void CheckPersonalAmounts(MessageList& warnings, const TaxData_MB_Tax& mb428, const TaxData_T1New& t1,
                          const DependantInfoStruct* dependants)
{
    // Left out for couples because they may share adoption expenses differently for Manitoba, so a
    // one-sided claim can be right. CalcTaxPart1 likewise copies the federal worksheet only when
    // there is no spouse.
    warnings.AddIf(!t1.HasSpouse() && mb428.getMainTaxProvince() == PROVINCE_MB &&
                       OnlyOneClaimed(t1.m_adoptionExpenses, mb428.fld_adoption),
                   "You must claim adoption credit at line 313 on page 1 of Schedule 1 and line 5833 on page 1 of "
                   "MB Tax at the same time.");
    warnings.AddIf(OnlyOneClaimed(t1.m_disabilityAmount, mb428.fld_disability),
                   "Disability amount must be claimed in field 316 of Federal Schedule 1 and field 5844 of "
                   "Provincial Tax Form at the same time.");
    warnings.AddIf(Exceeds(mb428.fld_5841, ChildrensArtsLimit(dependants)),
                   "According to dependant information, Field 58326 in MB tax form exceeds the limit.");
    warnings.AddIf(OnlyOneClaimed(t1.m_medicalExpenses, mb428.fld_medexpense),
                   "Medical expenses amount must be claimed in field 330 of Federal Schedule 1 and field 5868 of "
                   "Provincial Tax Form at the same time.");
}

void CheckSocialAssistanceSlip(MessageList& warnings, const TaxData_MB_Credit& mb479, const TaxData_T1New& t1)
{
    // Subtracting 1 turns the zero test into a test for a full fraction. A value of 1 gives 0 and
    // warns if there is a slip; 0.75 gives -0.25 and does not.
    warnings.AddIf(t1.m_hasMbT5007 && !IsNonZero(mb479.fld_61255 - 1),
                   "T5007(MB) slip shows that you received MB social assistance in the tax year, please enter the "
                   "amount of box 14 of MB T5007 slip to field 6130 on page 3 of MB Credit. Field 6130 should be "
                   "less than 1.");
}

void CheckSchedule2(MessageList& warnings, const TaxData_MB_Sch2* mbSch2, const TaxData_Sch2* sch2,
                    const char* provinceName)
{
    // True when exactly one of the two schedules exists. A return with neither is fine and gets no
    // warning.
    warnings.AddIf((sch2 != nullptr) != (mbSch2 != nullptr),
                   "Please add both Federal and Provincial (%s) Schedule 2 into tax return.", provinceName);
    // The comparisons below read both schedules, so they can run only when both are there.
    if (!sch2 || !mbSch2)
        return;
    warnings.AddIf(OnlyOneClaimed(sch2->m_pensionTransfer, mbSch2->fld_2),
                   "Field 355 in Federal Schedule 2 and field 5905 in Provincial Schedule 2 must be claimed at the "
                   "same time.");
    warnings.AddIf(OnlyOneClaimed(sch2->m_disabilityTransfer, mbSch2->fld_3),
                   "Field 357 in Federal Schedule 2 and field 5907 in Provincial Schedule 2 must be claimed at the "
                   "same time.");
}

void CheckSchedule11(MessageList& warnings, const TaxData_MB_Sch11* mbSch11, const TaxData_Sch11* sch11)
{
    // Tests only that the schedules exist together. Their transfer amounts are compared in
    // ConfirmTuitionTransfer, as a question to the user rather than a warning.
    warnings.AddIf((sch11 != nullptr) != (mbSch11 != nullptr),
                   "Tuition and education amount must be claimed in Federal and Provincial Schedule 11 at the same "
                   "time.");
}

void CheckSeparateResidence(MessageList& warnings, const TaxData_MB_Credit& mb479, const TaxData_MB_Tax& mb428)
{
    // All three parts are needed: an amount in fld_60900, a separate residence, and no positive
    // spousal amount on MB428. With 800 in fld_60900 and a separate residence, a spousal amount of
    // 0 warns and one of 5,000 does not.
    warnings.AddIf(IsPositive(mb479.fld_60900) && mb479.HasSeparateResidence() && !IsPositive(mb428.fld_spouse_amount),
                   "When there is an entry at field 6090 and involuntary separation applies in MB Credit, an entry "
                   "for spousal amount at line 5812 on page 1 of MB Tax is required.");
}

void CheckFamilyTaxBenefit(MessageList& warnings, const TaxData_MB_428A& mb428A, const TaxData_MB_Sch2* mbSch2)
{
    // A missing Schedule MB(S2) counts as one without the amount, so a positive claim on MB428-A
    // warns in both cases. The null test inside the brackets keeps the schedule from being read
    // when it is absent.
    warnings.AddIf(IsPositive(mb428A.fld_60700) && !(mbSch2 && IsNonZero(mbSch2->fld_1)),
                   "Field 60700 of MB-428A requires an amount at field 59020 in MB Schedule 2.");
    warnings.AddIf(IsPositive(mb428A.fld_60710) && !(mbSch2 && IsNonZero(mbSch2->fld_3)),
                   "Field 60710 of MB-428A requires an amount at field 59070 in MB Schedule 2.");
}

void CheckBusinessCredits(MessageList& warnings, const TaxData_MB_Credit& mb479, const TaxData_T1New& t1)
{
    // Tests for nonzero rather than positive, so a business loss also counts as an entry.
    const bool hasBusinessIncome =
        IsNonZero(t1.m_partnershipIncome) || IsNonZero(t1.m_businessIncome) || IsNonZero(t1.m_professionalIncome);
    // Asks the federal return's own test for self-employment, not the three incomes above, which
    // serve only the second warning.
    warnings.AddIf(IsNonZero(mb479.fld_6131) && !t1.HasSelfEmploymentIncome(),
                   "CO-OP credit at field 6131 on page 3 of MB Credit can NOT be claimed if there is no "
                   "self-employment income.");
    warnings.AddIf((IsNonZero(mb479.fld_6143) || IsNonZero(mb479.fld_6148)) && !hasBusinessIncome,
                   "Field 6143 or 6148 in form MB Credit requires an entry at field 122, 135, or 137 on page 2 of T1.");
}

} // namespace

void CMBTaxManager::WarningCrossForm(std::list<CString>& messages, TaxData_T1New* t1, TaxData_Sch2* sch2, int, int,
                                     TaxData_Sch11* sch11, int, int)
{
    // These three forms are dereferenced below. The schedules are not in the list because their
    // absence is itself something to report.
    if (!Require(__func__, m_mbTax, m_mb428A, m_mbCredit))
        return;
    // The helpers append through one MessageList, so the order of the calls is the order in which
    // the user sees the messages.
    MessageList warnings(messages);
    // m_depInfo may be null; ChildrensArtsLimit handles that.
    CheckPersonalAmounts(warnings, *m_mbTax, *t1, m_depInfo);
    CheckSocialAssistanceSlip(warnings, *m_mbCredit, *t1);
    CheckSchedule2(warnings, m_mbSch2, sch2, Global_Provs_Info[m_province].m_name);
    CheckSchedule11(warnings, m_mbSch11, sch11);
    CheckSeparateResidence(warnings, *m_mbCredit, *m_mbTax);
    CheckFamilyTaxBenefit(warnings, *m_mb428A, m_mbSch2);
    CheckBusinessCredits(warnings, *m_mbCredit, *t1);
}
