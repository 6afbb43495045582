/*
 * Checks what the tax manager does when MB428, MB428-A or MB479 is gone. A table pairs manager
 * operations with the forms they require, and the first test runs each row three times, every time
 * on a fresh BusyReturn from which one of the forms has been deleted. Where the form is required,
 * the operation must log exactly one line and leave the return's amounts and messages alone;
 * otherwise the log must stay empty. BusyReturn fills the forms with distinct amounts first,
 * because a return full of zeros could hide a wrong write. The second test deletes all the forms
 * and still expects a single line.
 */
#include "tests/LogCapture.h"
#include "tests/manager/Return.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;

// A return that every operation would change or find something to say about.
struct BusyReturn : Return
{
    BusyReturn()
    {
        // The schedules and T1256 have to be added before the loop below, which numbers only the
        // forms that the owner has by then.
        AddMbSch2();
        AddMbSch11();
        Add(FORM_T1256);
        for (CTaxData_Form* form : owner.findChildren<CTaxData_Form*>())
            NumberAmounts(*form);
        t1.m_disabilityClaim = 1;
        t1.m_socialAssistance = 500;
        mb479.fld_bClaimPersonCredit = spouse.mb479.fld_bClaimPersonCredit = true;
        mb479.fld_6114 = 0;
    }

    // Takes a snapshot for comparison before and after an operation: four T1 values, then every
    // CFloatField of the forms that still exist. A deleted form has left the owner's children, so
    // the two snapshots have the same length only if both are taken after the deletion.
    std::vector<double> Amounts() const
    {
        std::vector<double> amounts = {t1.m_provincialTax, t1.m_provincialCredits, t1.m_mbFamilyIncome,
                                       double(t1.m_disabilityClaim)};
        for (const CTaxData_Form* form : owner.findChildren<CTaxData_Form*>()) {
            for (const CField* field : form->m_fields) {
                if (const auto* amount = dynamic_cast<const CFloatField*>(field))
                    amounts.push_back(*amount);
            }
        }
        return amounts;
    }

    Return spouse;
    std::list<CString> messages;
    double amount = 0;
    int flag = 0;
    CString text;
};

using R = BusyReturn;

// A row sets either `call` or `ask`, and one with a result passes {} for `call`. The names in
// `required` must equal the keys of the map in the test. An operation whose needs depend on its
// arguments has several rows: SyncSharedField requires MB428 for FORM_T1, but not when its first
// argument is true.
const struct
{
    const char* name;
    QStringList required;
    void (*call)(R&);
    int (*ask)(R&) = nullptr; // in place of `call`, for an operation with a result
} kOperations[] = {
    {"CalcTaxPart1", {"MB428", "MB428-A", "MB479"}, [](R& r) { r.FirstPass(); }},
    {"CalcTaxPart2", {"MB428", "MB428-A"}, [](R& r) { r.SecondPass(); }},
    {"CalcCreditForm", {"MB479"}, [](R& r) { r.CreditPass(); }},
    {"SyncSharedField", {"MB428"}, [](R& r) { r.manager->SyncSharedField(false, FORM_T1, &r.t1); }},
    {"SyncSharedField", {"MB428"}, [](R& r) { r.manager->SyncSharedField(false, FORM_MB_TAX, &r.t1); }},
    {"SyncSpouseSch2", {"MB479"}, [](R& r) { r.manager->SyncSpouseSch2(r.spouse.manager.get()); }},
    {"SyncSpouseClaims", {"MB479"}, [](R& r) { r.manager->SyncSpouseClaims(r.spouse.manager.get()); }},
    {"WarningCrossForm",
     {"MB428", "MB428-A", "MB479"},
     [](R& r) { r.manager->WarningCrossForm(r.messages, &r.t1, nullptr, 0, 0, nullptr, 0, 0); }},
    {"WarningCouple", {"MB428", "MB479"}, [](R& r) { r.manager->WarningCouple(r.messages, r.spouse.manager.get()); }},
    {"ConfirmationMessages",
     {"MB428", "MB479"},
     {},
     [](R& r) { return r.manager->ConfirmationMessages(0, nullptr, r.messages); }},
    {"HasTaxBeforeAMT", {"MB428"}, {}, [](R& r) -> int { return r.manager->HasTaxBeforeAMT(); }},
    {"GetFieldValue", {"MB428"}, {}, [](R& r) { return r.manager->GetFieldValue(5804, &r.amount); }},
    {"GetIntFieldValue", {"MB479"}, {}, [](R& r) { return r.manager->GetIntFieldValue(609001, &r.flag); }},
    {"GetStringFieldValue", {"MB479"}, {}, [](R& r) { return r.manager->GetStringFieldValue(6089, r.text); }},

    // These have no use for the form, or do without it.
    {"InitCreditClaims", {}, [](R& r) { r.manager->InitCreditClaims(&r.t1, nullptr); }},
    {"SyncSharedField, skipped", {}, [](R& r) { r.manager->SyncSharedField(true, FORM_T1, &r.t1); }},
    {"SyncSharedField, another form", {}, [](R& r) { r.manager->SyncSharedField(false, FORM_MB_CREDIT, &r.t1); }},
    {"GetFieldValue, Schedule 11", {}, {}, [](R& r) { return r.manager->GetFieldValue(5920, &r.amount); }},
    {"GetFieldValue, unknown id", {}, [](R& r) { r.manager->GetFieldValue(1, &r.amount); }},
    {"GetIntFieldValue, unknown id", {}, [](R& r) { r.manager->GetIntFieldValue(1, &r.flag); }},
    {"GetStringFieldValue, unknown id", {}, [](R& r) { r.manager->GetStringFieldValue(1, r.text); }},
};

TEST(MissingForm, AnOperationThatRequiresItOnlyLogsOneLineAndTheOthersCarryOn)
{
    for (const auto& operation : kOperations) {
        for (const std::string missing : {"MB428", "MB428-A", "MB479"}) {
            SCOPED_TRACE(operation.name + (" without " + missing));
            BusyReturn r;
            const std::map<std::string, CTaxData_Form*> forms = {
                {"MB428", &r.mb428}, {"MB428-A", &r.mb428A}, {"MB479", &r.mb479}};
            // Deleting a QObject also takes it out of its parent, so the owner will not delete it
            // again. The matching reference in `r` dangles from here on, and the rest of the loop
            // must not read through it.
            delete forms.at(missing);
            // The list is searched for whole strings, so "MB428-A" in a row does not count as
            // "MB428".
            const bool required = operation.required.contains(missing.c_str());
            const std::vector<double> before = r.Amounts();
            const LogCapture log;

            // An operation with a result answers 0 when its form is missing and 1 when it can do
            // without it.
            if (operation.ask)
                EXPECT_EQ(operation.ask(r), required ? 0 : 1);
            else
                operation.call(r);

            EXPECT_EQ(log.Lines().size(), required ? 1 : 0);
            if (!required)
                continue;
            // The name must be followed by something other than a hyphen or by the end of the
            // line. Otherwise a line that names only MB428-A would pass as one about MB428.
            EXPECT_THAT(log.Lines().value(0).toStdString(),
                        AllOf(HasSubstr(operation.name), testing::ContainsRegex(missing + "([^-]|$)")));
            EXPECT_EQ(r.Amounts(), before);
            EXPECT_TRUE(r.messages.empty());
        }
    }
}

TEST(MissingForm, SeveralStillMakeOneLine)
{
    BusyReturn r;
    // findChildren returns a list of its own, so the deletions do not disturb the iteration while
    // the owner's children shrink.
    qDeleteAll(r.owner.findChildren<CTaxData_Form*>());
    const LogCapture log;
    r.FirstPass();
    EXPECT_EQ(log.Lines().size(), 1);
}

} // namespace
