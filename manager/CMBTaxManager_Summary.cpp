// The Manitoba amounts in the host's summary record. A form that the return does not have leaves its lines alone.

#include "manager/CMBTaxManager.h"

#include "forms/common/Amounts.h"
#include "ostreval/ProvincialSummaryRecord.h"

namespace {

// N is deduced from the array, so the loop still covers the whole run if its length in the record
// changes.
template <std::size_t N>
void ClearRun(std::array<CFloatField, N>& run)
{
    for (CFloatField& field : run)
        Clear(field);
}

// One overload per form: FillSummary passes the form and its type picks the lines. Amounts are
// copied as they stand, so the form must be calculated first.
void Summarize(ProvincialSummaryRecord& record, const TaxData_MB_Tax& mb428)
{
    record.m_line58040 = mb428.fld_base_amount;
    record.m_line58080 = mb428.fld_age_amount;
    record.m_line58120 = mb428.fld_spouse_amount;
    record.m_line58160 = mb428.fld_dep_amount;
    record.m_line58200 = mb428.fld_infirmdep_amount;
    record.m_line58240 = mb428.fld_cpp_emp;
    record.m_line58280 = mb428.fld_cpp_self;
    record.m_line58300 = mb428.fld_ei;
    record.m_line58305 = mb428.fld_5829;
    record.m_line58325 = mb428.fld_5839;
    record.m_line58330 = mb428.fld_adoption;
    record.m_line58360 = mb428.fld_pension_inc;
    record.m_line58400 = mb428.fld_caregiver;
    record.m_line58440 = mb428.fld_disability;
    record.m_line58480 = mb428.fld_disability_transfer;
    record.m_line58520 = mb428.fld_studentloan;
    record.m_line58560 = mb428.fld_tuition;
    record.m_line58600 = mb428.fld_5860;
    record.m_line58640 = mb428.fld_spouse_transfer;
    record.m_line58689 = mb428.fld_medexpense;
    record.m_line58729 = mb428.fld_5872;
    record.m_line58769 = mb428.fld_5876;
    record.m_line58800 = mb428.fld_5880;
    record.m_line58840 = mb428.fld_5884;
    record.m_line58969 = mb428.fld_5896;
    record.m_line61500 = mb428.fld_6150;
    record.m_line60800 = mb428.fld_6080;
    record.m_line60920 = mb428.fld_60920;
    record.m_line60830 = mb428.fld_60830;
    record.m_line61794 = mb428.fld_6140;
    record.m_line61510 = mb428.fld_6151;
    record.m_line61520 = mb428.fld_6152;
    record.m_line61540 = mb428.fld_6154;
    // These fields get no amount from MB428; clearing them keeps an earlier value from staying in
    // the record.
    Clear(record.m_clearedAfter60800, record.m_clearedAfter61520);
}

void Summarize(ProvincialSummaryRecord& record, const TaxData_MB_428A& mb428A)
{
    record.m_line60700 = mb428A.fld_60700;
    record.m_line60710 = mb428A.fld_60710;
    record.m_line60720 = mb428A.fld_60720;
    record.m_line60740 = mb428A.fld_60740;
}

// Copies the amounts whether or not their claim boxes are ticked, whereas the filed return leaves
// out sections that are not claimed.
void Summarize(ProvincialSummaryRecord& record, const TaxData_MB_Credit& mb479)
{
    record.m_hasSeparateResidence = mb479.HasSeparateResidence();
    record.m_line60970 = mb479.fld_6097;
    record.m_line60999 = mb479.fld_6099;
    record.m_line60900 = mb479.fld_60900;
    record.m_line60950 = mb479.fld_6095;
    record.m_line61050 = mb479.fld_61050;
    record.m_line61100 = mb479.fld_6110;
    record.m_line61120 = mb479.fld_6112;
    record.m_line61140 = mb479.fld_6114;
    record.m_line61160 = mb479.fld_61160;
    record.m_line61200 = mb479.fld_6120;
    record.m_line61220 = mb479.fld_6122;
    record.m_line61240 = mb479.fld_6124;
    record.m_line61250 = mb479.fld_61250;
    record.m_line61255 = mb479.fld_61255;
    ClearRun(record.m_creditCleared1);
    ClearRun(record.m_creditCleared2);
    Clear(record.m_creditCleared3);
    ClearRun(record.m_creditCleared4);
    // The choice and the text are reset along with the runs above, so a record used before keeps
    // neither.
    record.m_creditChoice = -1;
    record.m_creditText.m_value.Empty();
}

void Summarize(ProvincialSummaryRecord& record, const TaxData_MB_Sch2& mbSch2)
{
    record.m_line59020 = mbSch2.fld_1;
    record.m_line59050 = mbSch2.fld_2;
    record.m_line59070 = mbSch2.fld_3;
    record.m_line59090 = mbSch2.fld_4;
    record.m_line59120 = mbSch2.fld_59120;
    Clear(record.m_sch2Cleared1, record.m_sch2Cleared2);
}

void Summarize(ProvincialSummaryRecord& record, const TaxData_MB_Sch11& mbSch11)
{
    record.m_line59140 = mbSch11.fld_2;
    record.m_line59160 = mbSch11.fld_3;
    record.m_line59180 = mbSch11.fld_4;
    record.m_line59200 = mbSch11.fld_20;
}

} // namespace

void CMBTaxManager::FillSummary(ProvincialSummaryRecord* record, int, int, int)
{
    // T1241 and T1256 supply no amounts here; their presence just clears their run.
    if (m_t1241)
        ClearRun(record->m_t1241Cleared);
    if (m_t1256)
        ClearRun(record->m_t1256Cleared);
    if (m_mbTax)
        Summarize(*record, *m_mbTax);
    if (m_mb428A)
        Summarize(*record, *m_mb428A);
    if (m_mbCredit)
        Summarize(*record, *m_mbCredit);
    if (m_mbSch2)
        Summarize(*record, *m_mbSch2);
    if (m_mbSch11)
        Summarize(*record, *m_mbSch11);
    // The carry-forward is always written.
    record->m_sch11Line21 = m_mbSch11 ? m_mbSch11->fld_21 : 0.0;
}
