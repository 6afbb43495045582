/*
 * Works out two provincial results in place, from amounts set beforehand.
 */
#include "ostreval/FederalForms.h"

#include "dorvanix/ReturnYear.h"

#include <algorithm>

void TaxData_T1206New::CalculateProvincial()
{
    const double disabilityCredit = kSplitIncomeCreditRate * (m_mbDisabilityAmount + m_mbDisabilityTransfer);
    m_mbTaxResult = std::max(m_mbTaxBefore, m_mbSplitIncomeTax - disabilityCredit - m_mbForeignTaxCredit);
}

void TaxData_T2209_2036::CalculateT2036Part()
{
    // With 500 of foreign tax left, provincial tax of 2,000 and a share of 0.2, the credit is 400.
    m_provincialFtc = std::min(m_foreignTaxLeft, m_provincialTaxBeforeFtc * m_foreignIncomeShare);
}
