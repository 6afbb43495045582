#pragma once

#include <QDate>

// The year that the stand-in host prepares returns for, and the federal figures that its formulas use.
constexpr int kReturnYear = 2020;
constexpr int kDaysInReturnYear = 366;
constexpr int kAgeOfMajority = 18;
constexpr int kSeniorAge = 65;
constexpr double kTuitionFromChildMax = 5000;
constexpr double kSplitIncomeCreditRate = 0.108;

inline int AgeAtYearEnd(const QDate& birthDate)
{
    return kReturnYear - birthDate.year();
}
