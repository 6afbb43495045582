/*
 * Checks which fields of a summary record are filled from which form. A fixture adds the forms,
 * gives them amounts and builds a table that pairs record fields, by form type, with the value
 * expected in them; it then overwrites those fields with a marker. After a fill, a field holds
 * either its expected value or, if its form was deleted, still the marker. Two further tests cover
 * fields outside that table, which follow rules of their own.
 */
#include "ostreval/ProvincialSummaryRecord.h"
#include "tests/manager/Return.h"

namespace {

// Differs from 0, so a field that was cleared can be told from one that was never written.
constexpr double kUntouched = -7;

// A return with every form that the record takes something from, and a record that still holds other values.
struct Summary : Return
{
    // The reference points into the record of the same Summary, so a copied Summary would still
    // refer to the first one's record. The value is a copy and does not follow later changes to
    // the form.
    struct Line
    {
        std::reference_wrapper<CFloatField> inRecord;
        double value;
    };

    // The member initializers below have already added the schedules and the two other forms when
    // this body runs, so the search finds them too. Amounts have to be given out before the tables
    // copy them.
    Summary()
    {
        for (CTaxData_Form* form : owner.findChildren<CTaxData_Form*>())
            NumberAmounts(*form);
        // The numbers in the names do not always agree, as with m_line58305 and fld_5829, so each
        // pair has to be kept as listed. An expected 0 marks a field that the form clears.
        lines[FORM_MB_TAX] = {{record.m_line58040, mb428.fld_base_amount},
                              {record.m_line58080, mb428.fld_age_amount},
                              {record.m_line58120, mb428.fld_spouse_amount},
                              {record.m_line58160, mb428.fld_dep_amount},
                              {record.m_line58200, mb428.fld_infirmdep_amount},
                              {record.m_line58240, mb428.fld_cpp_emp},
                              {record.m_line58280, mb428.fld_cpp_self},
                              {record.m_line58300, mb428.fld_ei},
                              {record.m_line58305, mb428.fld_5829},
                              {record.m_line58325, mb428.fld_5839},
                              {record.m_line58330, mb428.fld_adoption},
                              {record.m_line58360, mb428.fld_pension_inc},
                              {record.m_line58400, mb428.fld_caregiver},
                              {record.m_line58440, mb428.fld_disability},
                              {record.m_line58480, mb428.fld_disability_transfer},
                              {record.m_line58520, mb428.fld_studentloan},
                              {record.m_line58560, mb428.fld_tuition},
                              {record.m_line58600, mb428.fld_5860},
                              {record.m_line58640, mb428.fld_spouse_transfer},
                              {record.m_line58689, mb428.fld_medexpense},
                              {record.m_line58729, mb428.fld_5872},
                              {record.m_line58769, mb428.fld_5876},
                              {record.m_line58800, mb428.fld_5880},
                              {record.m_line58840, mb428.fld_5884},
                              {record.m_line58969, mb428.fld_5896},
                              {record.m_line61500, mb428.fld_6150},
                              {record.m_line60800, mb428.fld_6080},
                              {record.m_line60920, mb428.fld_60920},
                              {record.m_line60830, mb428.fld_60830},
                              {record.m_line61794, mb428.fld_6140},
                              {record.m_line61510, mb428.fld_6151},
                              {record.m_line61520, mb428.fld_6152},
                              {record.m_line61540, mb428.fld_6154},
                              {record.m_clearedAfter60800, 0},
                              {record.m_clearedAfter61520, 0}};
        lines[FORM_MB_428A] = {{record.m_line60700, mb428A.fld_60700},
                               {record.m_line60710, mb428A.fld_60710},
                               {record.m_line60720, mb428A.fld_60720},
                               {record.m_line60740, mb428A.fld_60740}};
        lines[FORM_MB_CREDIT] = {{record.m_line60970, mb479.fld_6097},  {record.m_line60999, mb479.fld_6099},
                                 {record.m_line60900, mb479.fld_60900}, {record.m_line60950, mb479.fld_6095},
                                 {record.m_line61050, mb479.fld_61050}, {record.m_line61100, mb479.fld_6110},
                                 {record.m_line61120, mb479.fld_6112},  {record.m_line61140, mb479.fld_6114},
                                 {record.m_line61160, mb479.fld_61160}, {record.m_line61200, mb479.fld_6120},
                                 {record.m_line61220, mb479.fld_6122},  {record.m_line61240, mb479.fld_6124},
                                 {record.m_line61250, mb479.fld_61250}, {record.m_line61255, mb479.fld_61255},
                                 {record.m_creditCleared3, 0}};
        lines[FORM_MB_SCH2] = {{record.m_line59020, mbSch2.fld_1},
                               {record.m_line59050, mbSch2.fld_2},
                               {record.m_line59070, mbSch2.fld_3},
                               {record.m_line59090, mbSch2.fld_4},
                               {record.m_line59120, mbSch2.fld_59120},
                               {record.m_sch2Cleared1, 0},
                               {record.m_sch2Cleared2, 0}};
        lines[FORM_MB_SCH11] = {{record.m_line59140, mbSch11.fld_2},
                                {record.m_line59160, mbSch11.fld_3},
                                {record.m_line59180, mbSch11.fld_4},
                                {record.m_line59200, mbSch11.fld_20}};
        // These append to the entries above, so they have to follow the assignment to
        // lines[FORM_MB_CREDIT], which would replace them.
        AddClearedRun(FORM_MB_CREDIT, record.m_creditCleared1);
        AddClearedRun(FORM_MB_CREDIT, record.m_creditCleared2);
        AddClearedRun(FORM_MB_CREDIT, record.m_creditCleared4);
        AddClearedRun(FORM_T1241, record.m_t1241Cleared);
        AddClearedRun(FORM_T1256, record.m_t1256Cleared);
        // Comes last so that it reaches the cleared runs as well.
        for (const auto& [type, ofForm] : lines) {
            for (const Line& line : ofForm)
                line.inRecord.get() = kUntouched;
        }
    }

    // Being a template, it accepts runs of different types or lengths, as long as they iterate
    // over CFloatField.
    template <class Run>
    void AddClearedRun(ENUMTYPE_FORM type, Run& run)
    {
        for (CFloatField& field : run)
            lines[type].push_back({field, 0});
    }

    void Fill() { manager->FillSummary(&record, 0, 0, 0); }

    TaxData_MB_Sch2& mbSch2 = AddMbSch2();
    TaxData_MB_Sch11& mbSch11 = AddMbSch11();
    CTaxData_Form& t1241 = Add(FORM_T1241);
    CTaxData_Form& t1256 = Add(FORM_T1256);
    ProvincialSummaryRecord record;
    std::map<ENUMTYPE_FORM, std::vector<Line>> lines; // what each form puts into the record
};

TEST(Summary, EachFormWritesItsOwnLinesAndAnAbsentOneNone)
{
    // No table is kept under FORM_NONE, so that round expects every entry to be written.
    for (const ENUMTYPE_FORM absent :
         {FORM_NONE, FORM_MB_TAX, FORM_MB_428A, FORM_MB_CREDIT, FORM_MB_SCH2, FORM_MB_SCH11, FORM_T1241, FORM_T1256}) {
        SCOPED_TRACE("without form " + std::to_string(absent));
        // Built anew each round, because the round deletes a form and the fill overwrites the
        // markers.
        Summary r;
        // The loop walks a separate list of pointers, so deleting a child does not disturb it. The
        // fixture's reference to the deleted form dangles from then on and must not be used.
        for (CTaxData_Form* form : r.owner.findChildren<CTaxData_Form*>()) {
            if (form->m_formType == absent)
                delete form;
        }
        r.Fill();
        for (const auto& [type, ofForm] : r.lines) {
            // The entry number in the message counts from 1 and runs on into the appended fields:
            // FORM_MB_CREDIT has 15 listed entries, so entry 16 is the first of m_creditCleared1.
            for (std::size_t i = 0; i < ofForm.size(); ++i)
                EXPECT_EQ(ofForm[i].inRecord.get().m_value, type == absent ? kUntouched : ofForm[i].value)
                    << "form " << type << ", entry " << i + 1;
        }
    }
}

TEST(Summary, AlwaysWritesTheTuitionCarryForward)
{
    Summary r;
    r.mbSch11.fld_21 = 1234.567;
    r.Fill();
    EXPECT_EQ(r.record.m_sch11Line21.m_value, 1234.567);
    // Deleting the form also takes it away from its owner. The record still holds 1234.567, so the
    // second fill must write the 0 itself, unlike the lines that keep their old value without
    // their form.
    delete &r.mbSch11;
    r.Fill();
    EXPECT_EQ(r.record.m_sch11Line21.m_value, 0);
}

TEST(Summary, Mb479SetsTheFlagAndResetsTheChoiceAndTheText)
{
    Summary r;
    // Old contents are put in first, since otherwise a reset could not be told from a field that
    // was never set.
    r.record.m_creditChoice = 2;
    r.record.m_creditText = CString("old");
    // Blanks alone do not count as an address: " x " gives 1 and three spaces give 0. The second
    // round also shows that the flag is taken back.
    for (const auto& [address, flag] : {std::pair{" x ", 1}, {"   ", 0}}) {
        r.mb479.fld_6089 = CString(address);
        r.Fill();
        EXPECT_EQ(r.record.m_hasSeparateResidence.m_value, flag);
    }
    EXPECT_EQ(r.record.m_creditChoice.m_value, -1);
    EXPECT_TRUE(r.record.m_creditText.m_value.IsEmpty());
}

} // namespace
