#pragma once

#include "dorvanix/Division.h"

#include <algorithm>
#include <cmath>

// Just under a cent, so that a whole cent counts whatever its floating-point error.
constexpr double kSmallestAmount = 0.009;

// The three tests for an amount. They differ on negative amounts, so which one a rule uses is part of the rule.
inline bool IsPositive(double amount)
{
    return amount >= kSmallestAmount;
}

inline bool IsNonZero(double amount)
{
    return std::abs(amount) >= kSmallestAmount;
}

inline bool Exceeds(double amount, double other)
{
    return IsPositive(amount - other);
}

// "If negative, enter 0". Floors, caps and choices compare exactly.
inline double NotNegative(double amount)
{
    return amount < 0 ? 0 : amount;
}

// "Whichever is less", and so also a cap.
inline double Lesser(double amount, double other)
{
    return std::min(amount, other);
}

inline double Within(double amount, double low, double high)
{
    return std::clamp(amount, low, high);
}

// The share of an amount for part of the year; 0 when there are no days to divide by.
inline double Prorated(double amount, double days, double totalDays)
{
    return div(amount * days, totalDays, 0.0);
}

// Sets amounts to 0 and unticks boxes.
template <class... Fields>
void Clear(Fields&... fields)
{
    ((fields = 0), ...);
}
