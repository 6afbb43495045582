#pragma once

#include "dorvanix/Netfile.h"

// Files a form's lines: writes each record if there is a stream, and in any case records and counts it.
// A line is filed only when its magnitude is more than 0.009. One that no 64-bit integer can hold is logged instead.
class NetfileWriter
{
public:
    explicit NetfileWriter(NetfileGenObjParamStru& param) : m_param(param) {}

    // Rounded half away from zero, but never to 0.
    void Dollars(int code, double amount);
    // Fractions of a cent are dropped.
    void Cents(int code, double amount);
    // Fractions are dropped.
    void Count(int code, double count);
    // A line that must be on the return even when it is nil: then it is filed as 1. It is recorded unrounded.
    void RequiredDollars(int code, double amount);

private:
    void File(int code, double written, const NetfileValueStru& record);

    NetfileGenObjParamStru& m_param;
};
