#pragma once

// The amounts and rates of the year that more than one form uses, or that the manager uses.
// Those of a single form stand at the top of that form's source file.

constexpr int kTaxYear = 2020;

struct TaxBracket
{
    double threshold;
    double rate;
    double taxAtThreshold;
};

constexpr double kLowestRate = 0.108;
constexpr double kHighestRate = 0.174;
constexpr double kFirstThreshold = 33389;
constexpr TaxBracket kTaxBrackets[] = {
    {0, kLowestRate, 0},
    {kFirstThreshold, 0.1275, 3606},
    {72164, kHighestRate, 8550},
};

// MB428 and Schedule MB(S2).
constexpr double kAgeAmountMax = 3728;
constexpr double kAgeAmountThreshold = 27749;
constexpr double kAgeAmountReductionRate = 0.15;
constexpr double kPensionAmountMax = 1000;
constexpr double kDisabilityAmount = 6180;
constexpr double kDisabilitySupplementMax = 3605;

// Schedules MB(S2) and MB(S11).
constexpr double kTuitionTransferMax = 5000;

// MB428 and the manager.
constexpr double kMedicalThresholdRate = 0.03;
constexpr double kMedicalThresholdMax = 1728;
constexpr double kAdoptionMaxPerChild = 10000;
constexpr double kChildrensArtsMaxPerChild = 500;
constexpr double kChildrensArtsDisabilitySupplement = 500;

// MB428 and Forms T1256 and T1256-1.
constexpr double kCommunityEnterpriseCreditMax = 27000;
constexpr double kVentureCapitalClaimMax = 67500;
