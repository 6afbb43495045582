// The interview's answers, and their way to and from the forms.

#include "manager/CMBTaxManager.h"

// Each answer with its field, as far as both exist.
template <class Action>
void CMBTaxManager::ForEachAnswer(Action pair)
{
    // No interview and no form are both normal states, so the pairs concerned are skipped without
    // logging.
    if (!m_wizData)
        return;
    CWizData_MB& answers = *m_wizData;
    if (m_mbCredit) {
        // The answer comes first and the field second in each pair. Both copy directions use this
        // one list, so a new question needs a single line here, and swapped arguments would
        // reverse both directions.
        pair(answers.m_claimPersonCredit, m_mbCredit->fld_bClaimPersonCredit);
        pair(answers.m_disabilityClaims, m_mbCredit->fld_6095);
        pair(answers.m_disabledDependants18Plus, m_mbCredit->fld_6097);
        pair(answers.m_children18OrYounger, m_mbCredit->fld_6099);
        pair(answers.m_claimEduCredit, m_mbCredit->fld_bClaimEduCredit);
        pair(answers.m_rentPaid, m_mbCredit->fld_6110);
        pair(answers.m_netPropertyTax, m_mbCredit->fld_6112);
        pair(answers.m_eduPropertyTaxAdvance, m_mbCredit->fld_6114);
        pair(answers.m_claimSchCredit, m_mbCredit->fld_bClaimSchCredit);
        pair(answers.m_schoolTaxAssessed, m_mbCredit->fld_6122);
        pair(answers.m_rentAssist, m_mbCredit->fld_61250);
    }
    if (m_mb428A) {
        pair(answers.m_disabilityClaimCount, m_mb428A->fld_60720);
        pair(answers.m_disabledDependantCount, m_mb428A->fld_60740);
        pair(answers.m_childCount, m_mb428A->fld_60760);
    }
    if (m_mbTax) {
        pair(answers.m_politicalContributions, m_mbTax->fld_6140);
        pair(answers.m_labourFundsCredit, m_mbTax->fld_6080);
    }
}

CWizData_MB* CMBTaxManager::CreateWizData()
{
    m_wizData = new CWizData_MB;
    return m_wizData;
}

int CMBTaxManager::DeleteWizData()
{
    // Deleting a null pointer does nothing, so a second call does no harm. The QPointer clears
    // itself, which turns later copies into no-ops.
    delete m_wizData.data();
    return 1;
}

void CMBTaxManager::WizDataToForms()
{
    // Copies without conditions, so an answer of 0 or false also overwrites what was typed on the
    // form. The const on the source keeps the direction from being reversed by mistake.
    ForEachAnswer([](const auto& answer, auto& field) { field = answer; });
}

void CMBTaxManager::FormsToWizData()
{
    ForEachAnswer([](auto& answer, const auto& field) { answer = field; });
}
