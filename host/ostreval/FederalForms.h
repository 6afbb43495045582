#pragma once

// The federal schedules and forms, each reduced to the lines that a provincial manager reads or writes.

// Amounts transferred from the spouse.
struct TaxData_Sch2
{
    double m_pensionTransfer = 0;
    double m_disabilityTransfer = 0;
};

// Amounts for the spouse and dependants.
struct TaxData_Sch5
{
    int m_claimSpouseAmount = 0;
    int m_eligibleDependantNo = 0;
};

// Donations and gifts.
struct TaxData_Sch9
{
    double m_line16Amount = 0;
    double m_line17Amount = 0;
};

// Tuition and education amounts.
struct TaxData_Sch11
{
    double getF59140() const { return m_tuitionFees; }

    double m_tuitionFees = 0;
    int m_box32005 = 0;
    double m_partTimeMonths = 0;
    double m_fullTimeMonths = 0;
    double m_transferAmount = 0;
};

struct TaxData_DividendForm
{
    double m_dividendAmount = 0; // taxable eligible dividends
};

struct TaxData_IncomeAddForm
{
    double m_taxableIncomeAddition = 0;
};

// Minimum tax.
struct TaxData_T691
{
    double m_line111 = 0;
    double m_line114 = 0;
};

// Tax for several jurisdictions.
struct TaxData_T2203
{
    double m_mbPercent = 0;
};

// Tax on split income.
struct TaxData_T1206New
{
    void CalculateProvincial();

    double m_mbSplitIncomeTax = 0;
    double m_mbDisabilityAmount = 0;
    double m_mbDisabilityTransfer = 0;
    double m_mbForeignTaxCredit = 0;
    double m_mbTaxBefore = 0;
    double m_mbTaxResult = 0;
};

// The foreign tax credit for one country.
struct TaxData_T2209_2036
{
    void CalculateT2036Part();

    double m_foreignTaxLeft = 0;     // not recovered federally
    double m_foreignIncomeShare = 0; // from 0 to 1
    double m_provincialTaxBeforeFtc = 0;
    double m_provincialFtc = 0;
};
