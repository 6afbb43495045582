// Warnings where the two returns of a couple together claim too much.

#include "manager/CMBTaxManager.h"

#include "forms/common/Amounts.h"
#include "forms/common/MessageList.h"
#include "manager/FieldQuery.h"

namespace {

// The spouse's manager is known only by its base type, so its entries are asked for by id, while
// this return's are read straight from MB479.
void CheckDoubleClaims(MessageList& warnings, const TaxData_MB_Credit& mb479, CProvincialTaxManager& spouse)
{
    // Spouses who both give a separate address on line 60890 may each claim. The spouse's text counts even if blank.
    CString spouseAddress;
    // The result code is not looked at. The string starts empty, so if the call writes nothing,
    // the couple counts as living together.
    spouse.GetStringFieldValue(FQ_SPOUSE_ADDRESS, spouseAddress);
    const bool liveApart = mb479.HasSeparateResidence() && !spouseAddress.IsEmpty();
    // True when both boxes are ticked and the couple does not live apart. Two ticked boxes with
    // only one separate address still warn; with both addresses given they do not.
    const auto bothClaim = [&](const CBoolField& box, int id) { return AskFlag(spouse, id) && box && !liveApart; };

    warnings.AddIf(bothClaim(mb479.fld_bClaimPersonCredit, FQ_CLAIM_PERSON_CREDIT),
                   "You and your spouse or common-law partner can NOT claim personal tax credit on provincial credit "
                   "form 479 at the same time.");
    warnings.AddIf(bothClaim(mb479.fld_bClaimEduCredit, FQ_CLAIM_EDU_CREDIT),
                   "You and your spouse or common-law partner can NOT claim education property tax credit on "
                   "provincial credit form 479 at the same time.");
    warnings.AddIf(bothClaim(mb479.fld_bClaimSchCredit, FQ_CLAIM_SCH_CREDIT),
                   "You and your spouse or common-law partner can NOT claim school tax credit for homeowners on "
                   "provincial credit form 479 at the same time.");
}

void CheckAdoptionExpenses(MessageList& warnings, CProvincialTaxManager& own, CProvincialTaxManager& spouse)
{
    // Kept in a named variable because constData() points into it, and the pointer is used in
    // every round of the loop below.
    const QByteArray limit = QString::asprintf("$%.2f", kAdoptionMaxPerChild).toUtf8();
    // Relies on the six ids being consecutive. Children are paired by position: the amount for
    // child 2 here is added to the one for child 2 in the spouse's return, so both must list the
    // children in the same order.
    for (int id = FQ_ADOPTION_CHILD1, child = 1; id <= FQ_ADOPTION_CHILD6; ++id, ++child) {
        const QByteArray item = QString::asprintf("field 58330 (adoption) for child %d", child).toUtf8();
        warnings.AddIf(Exceeds(AskAmount(own, id) + AskAmount(spouse, id), kAdoptionMaxPerChild),
                       "The total of %s in both returns is more than %s.", item.constData(), limit.constData());
    }
}

void CheckTuitionTransfer(MessageList& warnings, const TaxData_MB_Sch2* mbSch2, CProvincialTaxManager& spouse)
{
    const double transferred = AskAmount(spouse, FQ_SCH11_TRANSFER);
    // The null test comes first because the schedule is optional. With 3,000 in fld_4 and 2,500
    // transferred by the spouse the warning appears; with 0 in fld_4 it does not, whatever the
    // spouse entered.
    warnings.AddIf(mbSch2 && IsNonZero(mbSch2->fld_4) && Exceeds(mbSch2->fld_4, transferred),
                   "To claim an amount in field 5909 of provincial Schedule 2, there has to be an even larger amount "
                   "in field 5920 of spouse provincial Schedule 11.");
}

} // namespace

void CMBTaxManager::WarningCouple(std::list<CString>& messages, CProvincialTaxManager* spouse)
{
    // Only this return's own forms are tested. The spouse pointer is dereferenced without a check,
    // so the host must call this for a couple only.
    if (!Require(__func__, m_mbTax, m_mbCredit))
        return;
    MessageList warnings(messages);
    CheckDoubleClaims(warnings, *m_mbCredit, *spouse);
    CheckAdoptionExpenses(warnings, *this, *spouse);
    CheckTuitionTransfer(warnings, m_mbSch2, *spouse);
}
