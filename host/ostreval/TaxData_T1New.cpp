/*
 * Answers questions about the federal return, for two of them by filling a temporary worksheet and
 * reading its result.
 */
#include "ostreval/TaxData_T1New.h"

#include <QStringBuilder>

bool TaxData_T1New::HasSelfEmploymentIncome() const
{
    // Each income is tested alone, so a loss counts and 500 does not cancel out -500.
    return m_partnershipIncome != 0 || m_businessIncome != 0 || m_professionalIncome != 0;
}

double TaxData_T1New::GetMedExpForLine331(double rate, double limit, double capPerDependant) const
{
    // The worksheet takes the limit before the rate, the reverse of this method. Both are doubles,
    // so the compiler would not notice a swap.
    CWSMedicalExpAdjustmentData worksheet(limit, rate, capPerDependant);
    worksheet.m_depInfo = m_depInfo;
    worksheet.Calculate();
    return worksheet.m_result;
}

double TaxData_T1New::CalculateAgeAmount(bool ageNotUnder65, double netIncome, int baseDays, int amountDays,
                                         double maximum, double threshold, double rate)
{
    CWSAgeAmtData worksheet;
    worksheet.SetAgeParameter(maximum, threshold, rate, baseDays, amountDays, ageNotUnder65, netIncome);
    worksheet.Calculate();
    return worksheet.m_result;
}

void TaxData_T1New::ConstructFullName(CString& name) const
{
    name = QString(m_firstName % ' ' % m_lastName);
}
