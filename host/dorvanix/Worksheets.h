#pragma once

#include "dorvanix/DependantInfoStruct.h"
#include "dorvanix/Fields.h"

#include <array>

// A calculation worksheet. Its entries are saved with its form; the form hands it the year's amounts, lets it
// calculate and takes m_result.
class CWSBaseData
{
public:
    virtual ~CWSBaseData() = default;

    virtual void Calculate() = 0;
    virtual void Serialize(Archive&) {}

    QString m_name;
    const DependantInfoStruct* m_depInfo = nullptr;
    double m_result = 0;

protected:
    CWSBaseData() = default;
    CWSBaseData(const CWSBaseData&) = default;
    // An assigned worksheet keeps its own name and stays with its own return.
    CWSBaseData& operator=(const CWSBaseData& other);
};

class CWSAgeAmtData : public CWSBaseData
{
public:
    struct Parameters
    {
        double Amount() const;

        double maximum = 0;
        double threshold = 0;
        double rate = 0;
        double baseDays = 0;
        double amountDays = 0;
        bool ageNotUnder65 = false;
        double netIncome = 0;
    };

    void SetAgeParameter(double maximum, double threshold, double rate, double baseDays, double amountDays,
                         bool ageNotUnder65, double netIncome);
    void Calculate() override { m_result = m_parameters.Amount(); }

    Parameters m_parameters;
};

// A worksheet about one dependant, which gives 0 while it names none.
class CWSDependantData : public CWSBaseData
{
public:
    void Serialize(Archive& archive) override;
    const DependantItemStruct* Dependant() const { return FindDependant(m_depInfo, m_dependantNo); }
    double DependantNetIncome() const { return Dependant() ? Dependant()->m_netIncome : 0; }

    int m_dependantNo = 0;
};

class CWSDepAmtData : public CWSDependantData
{
public:
    void SetParameter(double baseAmount, double maximum);
    void Calculate() override;
    double BaseAmount() const { return Dependant() ? m_baseAmount : 0; }

private:
    double m_baseAmount = 0;
    double m_maximum = 0;
};

// What the infirm-dependant and caregiver worksheets share: the amount falls with the dependant's income, and by
// what is claimed for the same person as an eligible dependant.
class CWSSupportAmtData : public CWSDepAmtData
{
public:
    void SetParameter(double baseAmount, double maximum, int eligibleDependantNo, double eligibleDependantAmount);
    void Calculate() override;
    double EligibleDependantAmount() const { return m_dependantNo == m_eligibleNo ? m_eligibleAmount : 0; }

private:
    int m_eligibleNo = 0;
    double m_eligibleAmount = 0;
};

class CWSInfirmDepAmtData : public CWSSupportAmtData
{
public:
    void SetParameterAndF5816Info(double baseAmount, double maximum, int eligibleNo, double eligibleAmount)
    {
        SetParameter(baseAmount, maximum, eligibleNo, eligibleAmount);
    }
};

class CWSCaregiverAmtData : public CWSSupportAmtData
{
};

// The supplement to the disability amount for a person under 18.
struct DisabilitySupplement
{
    double Amount(double careExpenses) const;

    double maximum = 0;
    double careThreshold = 0;
};

// m_result is the supplement alone; the form adds the disability amount.
class CWSDisabilityAmtData : public CWSBaseData
{
public:
    void SetF5844Parameter(double supplementMax, double careThreshold, bool ageUnder18);
    void Calculate() override { m_result = m_ageUnder18 ? m_supplement.Amount(m_careExpenses) : 0; }
    void Serialize(Archive& archive) override;

    CBoolField m_claim{0, 0};
    CFloatField m_careExpenses;

private:
    DisabilitySupplement m_supplement;
    bool m_ageUnder18 = false;
};

class CWSDisabilityTransferAmtData : public CWSDependantData
{
public:
    void SetF5848Parameter(double disabilityAmount, double supplementMax, double careThreshold);
    void Calculate() override;
    void Serialize(Archive& archive) override;
    double AmountWithSupplement() const;

    CFloatField m_careExpenses;
    CFloatField m_otherAmounts;
    CFloatField m_taxableIncome;

private:
    double m_disabilityAmount = 0;
    DisabilitySupplement m_supplement;
};

class DataWSAdoptionExpense : public CWSBaseData
{
public:
    double CalcResult(double maximumPerChild);
    void Calculate() override;
    void Serialize(Archive& archive) override;

    std::array<CFloatField, 6> m_childAmounts;

private:
    double m_maximumPerChild = 0;
};

// Tuition and education amounts transferred from a child.
class DataWS58600 : public CWSBaseData
{
public:
    double Calculate(double prorationRatio);
    void Calculate() override;
    void Serialize(Archive& archive) override;

    std::array<CFloatField, 3> m_childAmounts;

private:
    double m_prorationRatio = 0;
};

// The allowable medical expenses of the return's dependants.
class CWSMedicalExpAdjustmentData : public CWSBaseData
{
public:
    CWSMedicalExpAdjustmentData(double limit, double rate, double capPerDependant) // a cap of 0 is none
        : m_limit(limit), m_rate(rate), m_capPerDependant(capPerDependant)
    {}

    void Calculate() override;

private:
    double m_limit;
    double m_rate;
    double m_capPerDependant;
};

class CWSDividendTaxCreditData : public CWSBaseData
{
public:
    void SetParameter(double rate1, double rate2);
    void Calculate() override { m_result = m_amount1 * m_rate1 + m_amount2 * m_rate2; }

    double m_amount1 = 0; // taxable dividends other than eligible ones
    double m_amount2 = 0; // taxable eligible dividends

private:
    double m_rate1 = 0;
    double m_rate2 = 0;
};
