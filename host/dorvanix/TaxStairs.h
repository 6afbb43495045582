#pragma once

#include <vector>

// A jurisdiction's tax brackets, the lowest added first.
class STRUCT_TAX_STAIRS_JURISDICTION
{
public:
    void addLevel(double threshold, double rate, double taxAtThreshold);

    // The bracket with the highest threshold below the income, else the first; zeros while there is none.
    void CalcAlgoForSetFieldsToCalcTax(double income, double& threshold, double& rate, double& taxAtThreshold) const;

    // The income that would bear the same tax if all of it were taxed at the first rate.
    double IncomeAtFirstRate(double income) const;

private:
    struct Level
    {
        double threshold = 0;
        double rate = 0;
        double taxAtThreshold = 0;
    };

    Level LevelFor(double income) const;

    std::vector<Level> m_levels;
};
