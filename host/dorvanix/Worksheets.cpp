/*
 * Calculates the worksheets and saves their entries. A setter stores the amounts for the year,
 * Calculate combines them with the entries into m_result, and Serialize handles the entries alone.
 * The setters therefore have to run again for a newly loaded worksheet before its result means
 * anything.
 */
#include "dorvanix/Worksheets.h"

#include "dorvanix/Archive.h"
#include "dorvanix/ReturnYear.h"

#include <algorithm>

namespace {

// If high is below low, low wins: Within(5, 0, -1) is 0.
double Within(double amount, double low, double high)
{
    return std::max(low, std::min(amount, high));
}

// The limits apply to each amount, not to the sum: with a maximum of 5000, entries of 8000, 3000
// and -200 give 8000.
template <std::size_t N>
double SumWithin(const std::array<CFloatField, N>& amounts, double maximum)
{
    double sum = 0;
    for (const CFloatField& amount : amounts)
        sum += Within(amount, 0, maximum);
    return sum;
}

template <std::size_t N>
void SerializeChildAmounts(Archive& archive, std::array<CFloatField, N>& amounts)
{
    archive.List("childAmounts", N, [&](int length) {
        if (length > static_cast<int>(N))
            archive.Fail({}, QString("holds at most %1 amounts").arg(N));
        // A list shorter than the array leaves the remaining amounts untouched here.
        for (int child = 0; child < length; ++child)
            amounts[child].Serialize(archive, Archive::Item(child));
    });
}

} // namespace

// Derived worksheets copy their own members and call this for the base part, so a new base field
// reaches the worksheet on Commit only if it is added here.
CWSBaseData& CWSBaseData::operator=(const CWSBaseData& other)
{
    m_result = other.m_result;
    return *this;
}

double CWSAgeAmtData::Parameters::Amount() const
{
    if (!ageNotUnder65)
        return 0;
    // The base days scale both the maximum and the threshold; the amount days scale what is left.
    // With a maximum of 7000, a threshold of 38000, a rate of 0.15, 366 base days and 183 amount
    // days, an income of 48000 gives (7000 - 1500) / 2 = 2750.
    const double baseShare = baseDays / kDaysInReturnYear;
    const double reduction = rate * std::max(0.0, netIncome - threshold * baseShare);
    return std::max(0.0, maximum * baseShare - reduction) * (amountDays / kDaysInReturnYear);
}

void CWSAgeAmtData::SetAgeParameter(double maximum, double threshold, double rate, double baseDays, double amountDays,
                                    bool ageNotUnder65, double netIncome)
{
    // Filled by position, so the order must match the members of Parameters; two swapped doubles
    // would still compile.
    m_parameters = {maximum, threshold, rate, baseDays, amountDays, ageNotUnder65, netIncome};
}

void CWSDependantData::Serialize(Archive& archive)
{
    SerializeDependantNo(archive, "dependantNo", m_dependantNo, m_depInfo);
}

void CWSDepAmtData::SetParameter(double baseAmount, double maximum)
{
    m_baseAmount = baseAmount;
    m_maximum = maximum;
}

void CWSDepAmtData::Calculate()
{
    // A base of 20000 and an income of 15000 give 5000; an income of 10000 is held to a maximum of
    // 7000. Without a dependant both terms are 0.
    m_result = Within(BaseAmount() - DependantNetIncome(), 0, m_maximum);
}

void CWSSupportAmtData::SetParameter(double baseAmount, double maximum, int eligibleDependantNo,
                                     double eligibleDependantAmount)
{
    CWSDepAmtData::SetParameter(baseAmount, maximum);
    m_eligibleNo = eligibleDependantNo;
    m_eligibleAmount = eligibleDependantAmount;
}

void CWSSupportAmtData::Calculate()
{
    CWSDepAmtData::Calculate();
    // Deducted after the maximum is applied: 15000 held to 7000, less 1000, gives 6000, where
    // deducting first would leave 7000.
    m_result = std::max(0.0, m_result - EligibleDependantAmount());
}

double DisabilitySupplement::Amount(double careExpenses) const
{
    // Only expenses above the threshold count: with a maximum of 5000 and a threshold of 3000,
    // expenses of 4000 leave 4000, and 8000 or more leave 0.
    return std::max(0.0, maximum - std::max(0.0, careExpenses - careThreshold));
}

void CWSDisabilityAmtData::SetF5844Parameter(double supplementMax, double careThreshold, bool ageUnder18)
{
    m_supplement = {supplementMax, careThreshold};
    m_ageUnder18 = ageUnder18;
}

void CWSDisabilityAmtData::Serialize(Archive& archive)
{
    m_claim.Serialize(archive, "claim");
    m_careExpenses.Serialize(archive, "careExpenses");
}

void CWSDisabilityTransferAmtData::SetF5848Parameter(double disabilityAmount, double supplementMax,
                                                     double careThreshold)
{
    m_disabilityAmount = disabilityAmount;
    m_supplement = {supplementMax, careThreshold};
}

double CWSDisabilityTransferAmtData::AmountWithSupplement() const
{
    const DependantItemStruct* dependant = Dependant();
    if (!dependant)
        return 0;
    // The age goes by year alone, so a dependant born on any day of 2002 counts as 18 and gets no
    // supplement.
    const bool under18 = AgeAtYearEnd(dependant->m_birthDate) < kAgeOfMajority;
    return m_disabilityAmount + (under18 ? m_supplement.Amount(m_careExpenses) : 0);
}

void CWSDisabilityTransferAmtData::Calculate()
{
    const double transferable = AmountWithSupplement();
    // With 10000 transferable and other amounts of 3000, a taxable income of 8000 gives 5000, and
    // one of 2000 gives 10000 rather than 11000.
    m_result = Within(transferable + m_otherAmounts - m_taxableIncome, 0, transferable);
}

void CWSDisabilityTransferAmtData::Serialize(Archive& archive)
{
    CWSDependantData::Serialize(archive);
    m_careExpenses.Serialize(archive, "careExpenses");
    m_otherAmounts.Serialize(archive, "otherAmounts");
    m_taxableIncome.Serialize(archive, "taxableIncome");
}

double DataWSAdoptionExpense::CalcResult(double maximumPerChild)
{
    // Kept because Calculate takes no argument and must be able to run again with the same
    // maximum.
    m_maximumPerChild = maximumPerChild;
    Calculate();
    return m_result;
}

void DataWSAdoptionExpense::Calculate()
{
    m_result = SumWithin(m_childAmounts, m_maximumPerChild);
}

void DataWSAdoptionExpense::Serialize(Archive& archive)
{
    SerializeChildAmounts(archive, m_childAmounts);
}

double DataWS58600::Calculate(double prorationRatio)
{
    m_prorationRatio = prorationRatio;
    Calculate();
    return m_result;
}

void DataWS58600::Calculate()
{
    // The limit per child comes before the proration: 6000 and 2000 at a ratio of 0.5 give (5000 +
    // 2000) * 0.5 = 3500.
    m_result = SumWithin(m_childAmounts, kTuitionFromChildMax) * m_prorationRatio;
}

void DataWS58600::Serialize(Archive& archive)
{
    SerializeChildAmounts(archive, m_childAmounts);
}

void CWSMedicalExpAdjustmentData::Calculate()
{
    // The loop adds to the result, so without this reset a second calculation would double it.
    m_result = 0;
    if (!m_depInfo)
        return;
    for (const DependantItemStruct& dependant : m_depInfo->m_dependants) {
        // With a rate of 0.03 and a limit of 2400, an income of 50000 gives a threshold of 1500,
        // so expenses of 4000 allow 2500, or 2000 under a cap of 2000.
        const double threshold = std::min(m_rate * std::max(0.0, dependant.m_netIncome), m_limit);
        const double allowable = std::max(0.0, dependant.m_medicalExpenses - threshold);
        m_result += m_capPerDependant > 0 ? std::min(allowable, m_capPerDependant) : allowable;
    }
}

// The first rate belongs to m_amount1 and the second to m_amount2; swapping them would credit each
// kind of dividend at the other's rate.
void CWSDividendTaxCreditData::SetParameter(double rate1, double rate2)
{
    m_rate1 = rate1;
    m_rate2 = rate2;
}
