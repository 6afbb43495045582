/*
 * Lays out the entry and result rows of six worksheets, three as dialogs that fill the page they
 * inherit and three as pages of their own. A constructor first calls Edit, then binds its rows to
 * the draft that Edit answers: entry rows to the draft's fields, result rows to functions that
 * read it when called. The page owns the draft, so these functions stay valid after the
 * constructor returns. The worksheet itself must not be null and must outlive the page, because
 * Commit writes to it.
 */
#include "dorvanix/WorksheetViews.h"

namespace {

// Takes the base class that both support worksheets share, so one set of rows serves either. The
// rows follow the calculation, but the maximum has no row, so the result can be less than the
// figures above it suggest.
void AddSupportRows(PpgWizardPage& page, CWSSupportAmtData& draft, const QString& resultLabel)
{
    page.AddDependant(QObject::tr("Dependant"), draft);
    page.AddResult("baseAmount", QObject::tr("Base amount"), [&] { return draft.BaseAmount(); });
    page.AddResult("netIncome", QObject::tr("Dependant's net income"), [&] { return draft.DependantNetIncome(); });
    page.AddResult("eligibleDependantAmount", QObject::tr("Claimed for this person as an eligible dependant"),
                   [&] { return draft.EligibleDependantAmount(); });
    page.AddResult("result", resultLabel, [&] { return draft.m_result; });
}

} // namespace

// Edit copies the parameters along with the worksheet, so SetAgeParameter must have run before the
// dialog is built, or the rows show zeros.
WSAgeAmount_tab1::WSAgeAmount_tab1(CWSAgeAmtData* worksheet, CTaxData_Form*, QWidget* parent) : WorksheetDialog(parent)
{
    PpgWizardPage& page = Page();
    const CWSAgeAmtData& draft = page.Edit(*worksheet);
    page.AddNote(tr("For a person who is 65 or older at the end of the year. There is nothing to enter."));
    page.AddResult("maximum", tr("Maximum amount for a full year"), [&] { return draft.m_parameters.maximum; });
    page.AddResult("netIncome", tr("Net income"), [&] { return draft.m_parameters.netIncome; });
    page.AddResult("threshold", tr("Income above which the amount falls"),
                   [&] { return draft.m_parameters.threshold; });
    page.AddResult("result", tr("Age amount"), [&] { return draft.m_result; });
}

WS58440_DisabilitySelf_tab1::WS58440_DisabilitySelf_tab1(CWSDisabilityAmtData* worksheet, CTaxData_Form*,
                                                         QWidget* parent)
    : WorksheetDialog(parent)
{
    PpgWizardPage& page = Page();
    CWSDisabilityAmtData& draft = page.Edit(*worksheet);
    page.AddFlag("claim", tr("Claim the disability amount for self"), draft.m_claim);
    page.AddAmount("careExpenses", tr("Child care and attendant care expenses claimed for you"), draft.m_careExpenses);
    // Calculate ignores the claim flag, so m_result can hold a supplement that is not claimed. The
    // row shows 0 until the box is ticked.
    page.AddResult("result", tr("Supplement, added to the amount if you were under 18"),
                   [&] { return draft.m_claim ? draft.m_result : 0; });
}

// The rows name the three elements of m_childAmounts one by one, so a change of the array's size
// needs a change here. The limit per child is applied in the sum, not to these fields. The
// proration ratio comes over with the copied worksheet.
WS58600_tab1::WS58600_tab1(DataWS58600* worksheet, CTaxData_Form*, QWidget* parent) : WorksheetDialog(parent)
{
    PpgWizardPage& page = Page();
    DataWS58600& draft = page.Edit(*worksheet);
    page.AddAmount("child1", tr("Amount transferred from the first child"), draft.m_childAmounts[0]);
    page.AddAmount("child2", tr("Amount transferred from the second child"), draft.m_childAmounts[1]);
    page.AddAmount("child3", tr("Amount transferred from the third child"), draft.m_childAmounts[2]);
    page.AddResult("result", tr("Tuition and education amounts that you can claim"), [&] { return draft.m_result; });
}

WSInfirmDepAmt_Dep::WSInfirmDepAmt_Dep(CWSInfirmDepAmtData* worksheet, CTaxData_Form*, QWidget* parent)
    : PpgWizardPage(parent)
{
    // Edit gets the concrete type, so that Commit assigns the whole worksheet; only the rows see
    // it as the base class.
    AddSupportRows(*this, Edit(*worksheet), tr("Amount for this infirm dependant"));
}

WSCaregiverAmt_Dep::WSCaregiverAmt_Dep(CWSCaregiverAmtData* worksheet, CTaxData_Form*, QWidget* parent)
    : PpgWizardPage(parent)
{
    AddSupportRows(*this, Edit(*worksheet), tr("Caregiver amount for this dependant"));
}

WS58480_DisabilityDepTransfer_tab1::WS58480_DisabilityDepTransfer_tab1(CWSDisabilityTransferAmtData* worksheet,
                                                                       CTaxData_Form*, QWidget* parent)
    : PpgWizardPage(parent)
{
    CWSDisabilityTransferAmtData& draft = Edit(*worksheet);
    AddDependant(tr("Dependant"), draft);
    AddAmount("careExpenses", tr("Child care and attendant care expenses, if under 18"), draft.m_careExpenses);
    // This figure is also the upper limit of the result below, so it stands before the two entries
    // that can reduce the transfer. It is worked out anew at each call, as the worksheet keeps no
    // field for it.
    AddResult("transferable", tr("Disability amount with supplement"), [&] { return draft.AmountWithSupplement(); });
    AddAmount("otherAmounts", tr("Dependant's other non-refundable amounts"), draft.m_otherAmounts);
    AddAmount("taxableIncome", tr("Dependant's taxable income"), draft.m_taxableIncome);
    AddResult("result", tr("Amount transferred from this dependant"), [&] { return draft.m_result; });
}
