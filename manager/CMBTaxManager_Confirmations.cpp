// Entries that may well be right, but that the user is asked to confirm.

#include "manager/CMBTaxManager.h"

#include "forms/common/Amounts.h"
#include "forms/common/MessageList.h"

namespace {

// All three conditions must hold: a positive amount on MB428, a ticked box and a zero count.
// CalcCreditForm lifts a count below 1 to 1 when the federal claim flag is set, so this chiefly
// catches an amount on MB428 without that flag.
void ConfirmDisability(MessageList& confirmations, const TaxData_MB_Tax& mb428, const TaxData_MB_Credit& mb479)
{
    confirmations.AddIf(IsPositive(mb428.fld_disability) && mb479.fld_bClaimPersonCredit && !IsNonZero(mb479.fld_6095),
                        "You claimed disability amount, however field 6095 of disability credit on page 1 of MB479 "
                        "is zero.");
}

void ConfirmSocialAssistance(MessageList& confirmations, const TaxData_MB_Credit& mb479)
{
    // The three answers exclude each other, so at most one of the messages appears. A value that
    // is none of them adds nothing.
    const int answer = mb479.fld_61255_option;
    confirmations.AddIf(answer == TaxData_MB_Credit::NotReceived,
                        "Please confirm that you didn't receive social assistance benefit from Manitoba in tax year.");
    confirmations.AddIf(answer == TaxData_MB_Credit::FullYear,
                        "Please confirm that you received social assistance benefit from Manitoba for the full tax "
                        "year.");
    // The %.2f needs a plain number, hence m_value and not the field object.
    confirmations.AddIf(answer == TaxData_MB_Credit::PartOfYear,
                        "Please confirm that you received social assistance benefit from Manitoba in tax year, and "
                        "box 14 of T5007(MB) slip shows an amount of %.2f as your MB credit fraction.",
                        mb479.fld_61255.m_value);
}

void ConfirmTuitionTransfer(MessageList& confirmations, const TaxData_MB_Sch11& mbSch11, const TaxData_Sch11& sch11)
{
    // Only the presence of a transfer is compared, not its size: 5,000 federal against 3,000
    // provincial asks nothing, while 5,000 against 0 asks about field 5920.
    const bool federal = IsNonZero(sch11.m_transferAmount);
    const bool provincial = IsNonZero(mbSch11.fld_20);
    confirmations.AddIf(federal && !provincial,
                        "You claimed a transfer amount in field 327 in federal Schedule 11, however you didn't claim "
                        "the relating field 5920 in provincial Schedule 11.");
    confirmations.AddIf(provincial && !federal,
                        "You claimed a transfer amount in field 5920 in provincial Schedule 11, however you didn't "
                        "claim the relating field 327 in federal Schedule 11.");
}

// The two questions are independent, so both can appear. With 2,000 in field 6112 and 0 in field
// 6114 the first is asked; with 0 in field 6112 it is not.
void ConfirmPropertyTaxes(MessageList& confirmations, const TaxData_MB_Credit& mb479)
{
    confirmations.AddIf(IsPositive(mb479.fld_6112) && !IsNonZero(mb479.fld_6114),
                        "Please confirm that tax payer didn't receive Manitoba education property tax credit advance "
                        "at field 61140 on page 2 of MB credit.");
    confirmations.AddIf(IsPositive(mb479.fld_6120) && !IsNonZero(mb479.fld_6122),
                        "Please confirm that no amount was entered in field 6122 as school tax paid in Manitoba for "
                        "2012 in form MB Credit.");
}

} // namespace

int CMBTaxManager::ConfirmationMessages(int, TaxData_Sch11* sch11, std::list<CString>& messages)
{
    // Without either form the list stays untouched and the result is 0. The result 1 means that
    // the checks ran, not that a message was added.
    if (!Require(__func__, m_mbTax, m_mbCredit))
        return 0;
    MessageList confirmations(messages);
    ConfirmDisability(confirmations, *m_mbTax, *m_mbCredit);
    if (m_mbCredit->SocialAssistanceQuestionApplies())
        ConfirmSocialAssistance(confirmations, *m_mbCredit);
    // With one of the two schedules absent there is nothing to compare here; CheckSchedule11 in
    // the cross-form warnings reports that case.
    if (sch11 && m_mbSch11)
        ConfirmTuitionTransfer(confirmations, *m_mbSch11, *sch11);
    ConfirmPropertyTaxes(confirmations, *m_mbCredit);
    return 1;
}
