/*
 * Gives the provinces and territories numeric codes and looks up their letters and names by
 * position, so the row order is fixed: PROVINCE_MB is 3 because Manitoba stands fourth, after the
 * blank row for none.
 */
#pragma once

// A province's code is its row in Global_Provs_Info.
enum ENUMTYPE_PROVINCE : int {
    PROVINCE_NONE = 0,
    PROVINCE_MB = 3,
};

struct ProvsInfoStru
{
    const char* m_letters;
    const char* m_name;
};

inline constexpr ProvsInfoStru Global_Provs_Info[] = {
    {"", ""},
    {"AB", "Alberta"},
    {"BC", "British Columbia"},
    {"MB", "Manitoba"},
    {"NB", "New Brunswick"},
    {"NL", "Newfoundland and Labrador"},
    {"NS", "Nova Scotia"},
    {"NT", "Northwest Territories"},
    {"NU", "Nunavut"},
    {"ON", "Ontario"},
    {"PE", "Prince Edward Island"},
    {"QC", "Quebec"},
    {"SK", "Saskatchewan"},
    {"YT", "Yukon"},
};
