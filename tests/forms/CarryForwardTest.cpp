/*
 * Tests what happens to an unused amount when a return moves to a new year. Three forms carry it
 * into their first line, and two share-credit forms do not. Each test runs the same steps over a
 * table of forms, with the fields addressed by name.
 */
#include "forms/schedules/TaxData_MB_Sch11.h"
#include "forms/taxcredits/TaxData_T1241New.h"
#include "forms/taxcredits/TaxData_T1256New.h"
#include "forms/taxcredits/TaxData_T1256_1.h"
#include "forms/taxcredits/TaxData_T1256_2.h"
#include "tests/forms/FormCases.h"

#include <memory>

namespace {

struct FormWithUnusedAmount
{
    const char* name;
    std::shared_ptr<CTaxData_Form> form;
    const char* unused;
    const char* firstLine;
};

// Builds new forms on each call, so the tests share no entries. The pointers are shared because a
// braced list copies its elements.
std::vector<FormWithUnusedAmount> FormsThatCarryForward()
{
    return {
        {"MB(S11)", std::make_shared<TaxData_MB_Sch11>(), "fld_21", "fld_1"},
        {"T1241", std::make_shared<TaxData_T1241New>(), "fld_unused", "fld_carryforward"},
        {"T1256", std::make_shared<TaxData_T1256New>(), "fld_unused_entcredit", "fld_line1"},
    };
}

TEST(CarryForward, AFormIsImportedWhileItHasAnUnusedAmount)
{
    // The limit lies between 0.0089 and 0.009. The 900 on the first line shows that an amount
    // there does not count.
    const std::pair<double, bool> cases[] = {{0.009, true}, {0.0089, false}, {-500, false}};
    for (const auto& [name, form, unused, firstLine] : FormsThatCarryForward()) {
        for (const auto& [amount, imported] : cases) {
            Enter(*form, {{firstLine, 900}, {unused, amount}});
            EXPECT_EQ(form->ShouldBeImported(0, PROVINCE_MB), imported) << name << " with " << amount;
        }
    }
}

TEST(CarryForward, TheUnusedAmountStartsTheNewYearUnlessEntriesAreKept)
{
    for (const auto& [name, form, unused, firstLine] : FormsThatCarryForward()) {
        SCOPED_TRACE(name);
        Enter(*form, {{firstLine, 900}, {unused, 500}});
        // Order matters: true leaves both entries alone, so the same form can then show false
        // moving the 500 over the 900 and clearing its source.
        form->ChangeToNewYearData(true);
        ExpectEntries(*form, {{firstLine, 900}, {unused, 500}});
        form->ChangeToNewYearData(false);
        ExpectEntries(*form, {{firstLine, 500}, {unused, 0}});
    }
}

TEST(CarryForward, TheShareCreditsAreNotCarried)
{
    const FormWithUnusedAmount forms[] = {
        {"T1256-1", std::make_shared<TaxData_T1256_1>(), "fld_unused", "fld_unusedlastyear"},
        {"T1256-2", std::make_shared<TaxData_T1256_2>(), "fld_line15", "fld_UnusedAmount"},
    };
    for (const auto& [name, form, unused, firstLine] : forms) {
        SCOPED_TRACE(name);
        Enter(*form, {{firstLine, 900}, {unused, 500}});
        EXPECT_FALSE(form->ShouldBeImported(0, PROVINCE_MB));
        form->ChangeToNewYearData(false);
        // Neither the old 900 nor the unused 500 may end up on the first line.
        ExpectEntries(*form, {{firstLine, 0}});
    }
}

} // namespace
