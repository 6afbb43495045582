/*
 * Lays out one flat record of amounts, which a province's manager fills through FillSummary. It
 * has no methods and checks nothing. The record is handed over as a bare pointer, so host and
 * module must agree on the order and type of the fields: one added or moved here calls for
 * building both again.
 */
#pragma once

#include "dorvanix/Fields.h"

#include <array>

// The host's summary of a return's provincial amounts, as far as Manitoba writes it. The fields named "cleared" are
// lines that Manitoba does not have and sets to 0.
struct ProvincialSummaryRecord
{
    CFloatField m_sch11Line21;
    // The elements of an array lie side by side, so this takes the room of three single fields.
    std::array<CFloatField, 3> m_t1241Cleared;
    std::array<CFloatField, 2> m_t1256Cleared;
    CFloatField m_line58040;
    CFloatField m_line58080;
    CFloatField m_line58120;
    CFloatField m_line58160;
    CFloatField m_line58200;
    CFloatField m_line58240;
    CFloatField m_line58280;
    CFloatField m_line58300;
    CFloatField m_line58305;
    CFloatField m_line58325;
    CFloatField m_line58330;
    CFloatField m_line58360;
    CFloatField m_line58400;
    CFloatField m_line58440;
    CFloatField m_line58480;
    CFloatField m_line58520;
    CFloatField m_line58560;
    CFloatField m_line58600;
    CFloatField m_line58640;
    CFloatField m_line58689;
    CFloatField m_line58729;
    CFloatField m_line58769;
    CFloatField m_line58800;
    CFloatField m_line58840;
    CFloatField m_line58969;
    // The order does not follow the line numbers: 61500 stands before 60700, and 61794 before
    // 61510.
    CFloatField m_line61500;
    CFloatField m_line60700;
    CFloatField m_line60710;
    CFloatField m_line60720;
    CFloatField m_line60740;
    CFloatField m_line60800;
    CFloatField m_clearedAfter60800;
    CFloatField m_line60920;
    CFloatField m_line60830;
    CFloatField m_line60970;
    CFloatField m_line60999;
    CFloatField m_line61794;
    CFloatField m_line61510;
    CFloatField m_line61520;
    CFloatField m_clearedAfter61520;
    CFloatField m_line61540;
    std::array<CFloatField, 7> m_creditCleared1;
    // A yes or no among the amounts, so the fields around it cannot be treated as one run of
    // numbers.
    CBoolField m_hasSeparateResidence{0, 0};
    CFloatField m_line60900;
    CFloatField m_line60950;
    CFloatField m_line61050;
    CFloatField m_line61100;
    CFloatField m_line61120;
    CFloatField m_line61140;
    CFloatField m_line61160;
    CFloatField m_line61200;
    CFloatField m_line61220;
    CFloatField m_line61240;
    CFloatField m_line61250;
    CFloatField m_line61255;
    std::array<CFloatField, 21> m_creditCleared2;
    // Stands outside the array before it, so a loop over m_creditCleared2 does not reach it.
    CFloatField m_creditCleared3;
    // This number and the text after it differ in type from the cleared amounts on both sides, and
    // have to be set one by one.
    CIntField m_creditChoice{0, -1, FIELD_ATTR_NONE, 0, 0};
    CStringField m_creditText{0, "", 120, 0};
    std::array<CFloatField, 20> m_creditCleared4;
    CFloatField m_sch2Cleared1;
    CFloatField m_line59020;
    CFloatField m_sch2Cleared2;
    CFloatField m_line59050;
    CFloatField m_line59070;
    CFloatField m_line59090;
    CFloatField m_line59120;
    CFloatField m_line59140;
    CFloatField m_line59160;
    CFloatField m_line59180;
    CFloatField m_line59200;
};
