#pragma once

#include "dorvanix/CTaxData_Form.h"
#include "tests/Printers.h"

#include <gmock/gmock.h>

#include <functional>
#include <vector>

// A field by its registered name. A box is 1 when ticked.
struct Entry
{
    const char* field;
    double value;
};
using Entries = std::vector<Entry>;
using Messages = std::vector<QString>;

void Enter(CTaxData_Form& form, const Entries& entries);
void ExpectEntries(const CTaxData_Form& form, const Entries& expected);
void LeaveStaleAmounts(CTaxData_Form& form, const Entries& lines);

// Also checks that Validate appends, and answers how many messages it appended.
Messages Errors(CTaxData_Form& form);

// A form of a Manitoba resident, or of whoever the situation makes of them, with entries made on it.
template <class Form, class Expected>
struct Case
{
    void Prepare(Form& form) const
    {
        form.m_province = PROVINCE_MB;
        for (const auto apply : situation)
            apply(form);
        Enter(form, given);
    }

    const char* name;
    std::vector<void (*)(Form&)> situation;
    Entries given;
    Expected expected;
};

template <class Form>
void LivesInOntario(Form& form)
{
    form.m_province = static_cast<ENUMTYPE_PROVINCE>(9);
}

// The expected lines start with stale amounts, so a 0 must be calculated too, and must hold on a second calculation.
template <class Form, class Calculation>
void ExpectCalculations(Calculation calculate, const std::vector<Case<Form, Entries>>& cases)
{
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        Form form;
        LeaveStaleAmounts(form, testCase.expected);
        testCase.Prepare(form);
        for (const char* round : {"first calculation", "second calculation"}) {
            SCOPED_TRACE(round);
            std::invoke(calculate, form);
            ExpectEntries(form, testCase.expected);
        }
    }
}

template <class Form>
void ExpectErrors(const std::vector<Case<Form, Messages>>& cases)
{
    for (const auto& testCase : cases) {
        Form form;
        testCase.Prepare(form);
        EXPECT_EQ(Errors(form), testCase.expected) << testCase.name;
    }
}
