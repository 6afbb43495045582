/*
 * Replaces each negative amount or count among the interview's answers with 0, in place; the
 * yes/no answers are not touched.
 */
#include "manager/CWizData_MB.h"

#include "forms/common/Amounts.h"

int CWizData_MB::Calculate02()
{
    for (CFloatField* answer :
         {&m_disabilityClaims, &m_disabledDependants18Plus, &m_children18OrYounger, &m_rentPaid, &m_netPropertyTax,
          &m_eduPropertyTaxAdvance, &m_schoolTaxAssessed, &m_rentAssist, &m_disabilityClaimCount,
          &m_disabledDependantCount, &m_childCount, &m_politicalContributions, &m_labourFundsCredit})
        *answer = NotNegative(*answer);
    return 0;
}
