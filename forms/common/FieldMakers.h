#pragma once

#include "dorvanix/Fields.h"

// The version that saved data knows a field by, unless its declaration gives a later one.
constexpr unsigned int kFirstVersion = 0x10000;

// The filing flag is information for the host. Only a form's WriteNetfile decides whether and how a line is filed.
constexpr int kNoFilingFlag = 0;
constexpr int kInDollars = 1;
constexpr int kInCents = 3;

// A line that its page shows disabled.
inline CFloatField CalculatedLine(int lineCode = 0, int filing = kNoFilingFlag, unsigned int version = kFirstVersion)
{
    return {true, 0.0, lineCode, true, FIELD_ATTR_NONE, filing, version};
}

// A line that can be typed into, as can a plain CFloatField{0.0, code}. A calculation may set it all the same.
inline CFloatField EditableLine(int lineCode, int filing, unsigned int version = kFirstVersion)
{
    return {true, 0.0, lineCode, false, FIELD_ATTR_NONE, filing, version};
}

inline CPercentField PercentField()
{
    return {0.0, 0, false, kFirstVersion};
}

inline CStringField TextField(int maxLength, int lineCode = 0, unsigned int version = kFirstVersion)
{
    return {lineCode, "", maxLength, version};
}

inline CDateField DateField()
{
    return {0, FIELD_ATTR_NONE};
}
