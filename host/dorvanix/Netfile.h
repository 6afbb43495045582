#pragma once

#include <cstdint>
#include <iosfwd>
#include <map>
#include <variant>

// One recorded line of the electronic-filing document.
struct NetfileValueStru
{
    enum Kind : int {
        Dollars = 1,
        Cents = 2,
        Count = 3,
    };

    Kind m_kind;
    std::variant<double, std::int32_t> m_value; // an integer on count lines only
};

struct NetfileGenObjParamStru
{
    std::ostream* m_outFile;                  // null to record the lines without writing them
    int* m_lineCount;                         // never null
    std::map<int, NetfileValueStru> m_values; // by line code
};
