/*
 * Divides, but answers the caller's fallback when the divisor is exactly zero.
 */
#pragma once

inline double div(double dividend, double divisor, double ifDivisorIsZero)
{
    return divisor == 0.0 ? ifDivisorIsZero : dividend / divisor;
}
