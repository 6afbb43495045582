/*
 * Finds the bracket that an income falls in and works out tax figures from it. Both public queries
 * go through LevelFor, which relies on the lowest bracket having been added first.
 */
#include "dorvanix/TaxStairs.h"

#include "dorvanix/Division.h"

void STRUCT_TAX_STAIRS_JURISDICTION::addLevel(double threshold, double rate, double taxAtThreshold)
{
    m_levels.push_back({threshold, rate, taxAtThreshold});
}

void STRUCT_TAX_STAIRS_JURISDICTION::CalcAlgoForSetFieldsToCalcTax(double income, double& threshold, double& rate,
                                                                   double& taxAtThreshold) const
{
    const Level level = LevelFor(income);
    threshold = level.threshold;
    rate = level.rate;
    taxAtThreshold = level.taxAtThreshold;
}

double STRUCT_TAX_STAIRS_JURISDICTION::IncomeAtFirstRate(double income) const
{
    const Level first = LevelFor(0);
    const Level level = LevelFor(income);
    // Within the first bracket the income is its own answer, which also covers an empty table.
    if (level.threshold == first.threshold)
        return income;
    // With 10% from 0 and 20% from 1000, where the tax is 100, an income of 1500 bears 200 and
    // gives 2000.
    return div((income - level.threshold) * level.rate + level.taxAtThreshold, first.rate, 0.0);
}

STRUCT_TAX_STAIRS_JURISDICTION::Level STRUCT_TAX_STAIRS_JURISDICTION::LevelFor(double income) const
{
    Level found = m_levels.empty() ? Level() : m_levels.front();
    for (const Level& level : m_levels) {
        // An income equal to a threshold stays in the bracket below.
        if (level.threshold < income && level.threshold > found.threshold)
            found = level;
    }
    return found;
}
