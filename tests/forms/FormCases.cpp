/*
 * Moves amounts between test tables and a form by registered field name, and collects the form's
 * validation messages. Entering and checking both look the field up by name, so a misspelled one
 * throws instead of passing unnoticed. Amounts and int fields share one double in the tables, and
 * the field's dynamic type decides how it is stored.
 */
#include "tests/forms/FormCases.h"

#include <stdexcept>

namespace {

CField* Find(const CTaxData_Form& form, const char* name)
{
    for (CField* field : form.m_fields) {
        if (field->m_name == name)
            return field;
    }
    throw std::invalid_argument(std::string("The form has no field ") + name);
}

} // namespace

void Enter(CTaxData_Form& form, const Entries& entries)
{
    for (const auto& [name, value] : entries) {
        CField* field = Find(form, name);
        // A field that is neither an amount nor an int field makes the reference cast throw
        // std::bad_cast.
        if (auto* amount = dynamic_cast<CFloatField*>(field))
            *amount = value;
        else
            dynamic_cast<CValueField<int>&>(*field) = static_cast<int>(value);
    }
}

void ExpectEntries(const CTaxData_Form& form, const Entries& expected)
{
    for (const auto& [name, value] : expected) {
        const CField* field = Find(form, name);
        const auto* amount = dynamic_cast<const CFloatField*>(field);
        const double actual = amount ? amount->m_value : dynamic_cast<const CValueField<int>&>(*field).m_value;
        EXPECT_NEAR(actual, value, 0.000001) << name;
    }
}

void LeaveStaleAmounts(CTaxData_Form& form, const Entries& lines)
{
    for (const Entry& line : lines) {
        // Int fields are left as they are.
        if (auto* amount = dynamic_cast<CFloatField*>(Find(form, line.field)))
            *amount = 7777.77;
    }
}

Messages Errors(CTaxData_Form& form)
{
    const QString earlier = "From another form.";
    std::list<CString> list{earlier};
    const int count = form.Validate(0, list);
    EXPECT_EQ(list.front().Text(), earlier);
    list.pop_front();
    EXPECT_EQ(count, static_cast<int>(list.size()));

    Messages messages;
    for (const CString& message : list)
        messages.push_back(message.Text());
    return messages;
}
