// Creating and deleting forms.

#include "manager/CMBTaxManager.h"

namespace {

// Without keep, the manager has no record of the form and only the caller knows it. The member is
// a QPointer, which does not own the form and turns null when the form is destroyed.
template <class Form>
CTaxData_Form* Create(QPointer<Form>& member, bool keep)
{
    auto* form = new Form;
    if (keep)
        member = form;
    return form;
}

// A form that has the type number but not the class is someone else's, and is left alone.
template <class Form>
void Delete(QPointer<Form>& member, CTaxData_Form* form, bool keep)
{
    if (keep)
        member.clear();
    // For another class the cast gives null, and deleting null does nothing.
    delete dynamic_cast<Form*>(form);
}

} // namespace

// The table of form types. A member's type says which class to create.
template <class Action>
void CMBTaxManager::WithMemberFor(ENUMTYPE_FORM type, Action action)
{
    // Creating and deleting both go through this switch, so a new type needs one case here to get
    // both. For a type that is not listed the action does not run.
    switch (type) {
    case FORM_MB_TAX: return action(m_mbTax);
    case FORM_MB_CREDIT: return action(m_mbCredit);
    case FORM_T1241: return action(m_t1241);
    case FORM_MB_SCH2: return action(m_mbSch2);
    case FORM_MB_SCH11: return action(m_mbSch11);
    case FORM_T1256: return action(m_t1256);
    case FORM_T4164: return action(m_t4164);
    case FORM_T1005: return action(m_t1005);
    case FORM_MB_428A: return action(m_mb428A);
    case FORM_T1256_1: return action(m_t1256_1);
    case FORM_T1299: return action(m_t1299);
    case FORM_T1256_2: return action(m_t1256_2);
    default: return;
    }
}

CTaxData_Form* CMBTaxManager::CreateForm(ENUMTYPE_FORM type, bool keep)
{
    // Stays null for an unknown type.
    CTaxData_Form* form = nullptr;
    WithMemberFor(type, [&](auto& member) { form = Create(member, keep); });
    return form;
}

int CMBTaxManager::DeleteForm(CTaxData_Form* form, bool keep)
{
    int handled = 0;
    // A null form counts as FORM_NONE, which has no case, so the answer is 0. A 1 means that the
    // type is known, even if the class did not match and nothing was deleted.
    WithMemberFor(form ? form->m_formType : FORM_NONE, [&](auto& member) {
        Delete(member, form, keep);
        handled = 1;
    });
    return handled;
}

// Maps both ways, so applying it twice to one of these four types gives that type back.
ENUMTYPE_FORM CMBTaxManager::MapFederalForm(ENUMTYPE_FORM type)
{
    switch (type) {
    case FORM_SCH2: return FORM_MB_SCH2;
    case FORM_SCH11: return FORM_MB_SCH11;
    case FORM_MB_SCH2: return FORM_SCH2;
    case FORM_MB_SCH11: return FORM_SCH11;
    default: return FORM_NONE;
    }
}

// Logs and returns its argument, so a caller can test and report in one condition. qCritical does
// not stop the program, and the caller has to leave the operation itself.
bool CMBTaxManager::Require(const char* operation, const char* formName, bool exists)
{
    if (!exists)
        qCritical("%s did nothing: it needs form %s, which the return does not have.", operation, formName);
    return exists;
}
