/*
 * Numbers the forms and the tax wizard in enums of the same 16-bit type, so CTaxData_Form can cast
 * a wizard's number to a form's without changing it.
 */
#pragma once

#include <cstdint>

enum ENUMTYPE_FORM : std::uint16_t {
    FORM_NONE = 0,
    FORM_T1 = 1,
    FORM_SCH2 = 3,
    FORM_SCH11 = 11,
    FORM_MB_TAX = 60,
    FORM_MB_CREDIT = 61,
    FORM_T1241 = 87,
    FORM_MB_SCH2 = 90,
    FORM_MB_SCH11 = 91,
    FORM_T1256 = 98,
    FORM_T4164 = 114,
    FORM_T1005 = 120,
    FORM_MB_428A = 126,
    FORM_T1256_1 = 130,
    FORM_T1299 = 132,
    FORM_T1256_2 = 152,
};

/* After that cast 6 must stay distinct from the form numbers, and none above uses it. */
enum ENUMTYPE_TAXWIZARD : std::uint16_t {
    TAXWIZARD_MB = 6,
};
