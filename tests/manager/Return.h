/*
 * Provides the return that the manager tests work on, with shortcuts for adding forms and
 * dependants and for running the tax passes. Return owns a manager, a T1, the dependants and the
 * Manitoba forms, and keeps the federal forms as optionals that are empty until a test fills them.
 * The pass methods hand all of these to the manager, with null for a form that is absent. Results
 * stay in the T1 and the forms, so a second Round starts from what the first one left.
 */
#pragma once

#include "manager/CMBTaxManager.h"
#include "manager/Keltravo.h"
#include "tests/Printers.h"

#include <gmock/gmock.h>

#include <memory>
#include <optional>

constexpr double kTolerance = 1e-4;

// The age is the one reached on 15 June 2020: BornAged(65) gives 15 June 1955.
inline QDate BornAged(int age)
{
    return QDate(2020 - age, 6, 15);
}

// The pointer leads into the optional itself, so it is good only until the optional is reset or
// destroyed.
template <class Form>
Form* OrNull(std::optional<Form>& form)
{
    return form ? &*form : nullptr;
}

// Gives every amount of the form a value of its own, so that reading or writing the wrong one shows.
inline void NumberAmounts(CTaxData_Form& form)
{
    // The increment comes before the assignment, so a form of type 5 gets 5001.567, 5002.567 and
    // so on. Up to 1000 amounts fit before the numbers run into those of the next type.
    double next = form.m_formType * 1000 + 0.567;
    for (CField* field : form.m_fields) {
        if (auto* amount = dynamic_cast<CFloatField*>(field))
            *amount = ++next;
    }
}

// What a host holds for one return: a single Manitoban of 40 without income, with MB428, MB428-A and MB479.
struct Return
{
    Return()
    {
        t1.m_birthDate = BornAged(40);
        t1.m_province = PROVINCE_MB;
        t1.SetDepInfo(&dependants);
        manager->m_t1 = &t1;
        manager->m_depInfo = &dependants;
        manager->InitTaxStairs();
    }

    // Creates the form through the manager and hands it to `owner`, which deletes it. If `Form`
    // does not match the type that was created, the cast to a reference throws std::bad_cast.
    template <class Form = CTaxData_Form>
    Form& Add(ENUMTYPE_FORM type)
    {
        CTaxData_Form* form = manager->CreateForm(type, true);
        form->setParent(&owner);
        form->m_province = PROVINCE_MB;
        form->SetDepInfo(&dependants);
        return dynamic_cast<Form&>(*form);
    }
    TaxData_MB_Sch2& AddMbSch2() { return Add<TaxData_MB_Sch2>(FORM_MB_SCH2); }
    TaxData_MB_Sch11& AddMbSch11() { return Add<TaxData_MB_Sch11>(FORM_MB_SCH11); }

    DependantItemStruct& AddDependant(int age, int relationship = RELATIONSHIP_CHILD)
    {
        return dependants.m_dependants.emplace_back(DependantItemStruct{"Kit", BornAged(age), relationship});
    }

    void FirstPass()
    {
        manager->CalcTaxPart1(&t1, OrNull(sch2), nullptr, OrNull(dividendForm), OrNull(sch5), OrNull(sch9),
                              OrNull(sch11), OrNull(incomeAddForm), nullptr, nullptr, nullptr);
    }
    void CreditPass() { manager->CalcCreditForm(&t1, nullptr, OrNull(sch5), nullptr); }
    void SecondPass()
    {
        manager->CalcTaxPart2(&t1, OrNull(t2203), nullptr, nullptr, nullptr, OrNull(t1206), &t2036List, OrNull(t691),
                              nullptr, nullptr);
    }
    void Round()
    {
        FirstPass();
        CreditPass();
        SecondPass();
    }

    TaxData_T1New t1;
    DependantInfoStruct dependants;
    std::optional<TaxData_Sch2> sch2;
    std::optional<TaxData_Sch5> sch5;
    std::optional<TaxData_Sch9> sch9;
    std::optional<TaxData_Sch11> sch11;
    std::optional<TaxData_DividendForm> dividendForm;
    std::optional<TaxData_IncomeAddForm> incomeAddForm;
    std::optional<TaxData_T691> t691;
    std::optional<TaxData_T1206New> t1206;
    std::optional<TaxData_T2203> t2203;
    // The list does not own its forms; tests put the addresses of local variables here, which must
    // outlive the pass.
    std::list<TaxData_T2209_2036*> t2036List;

    // The order of these members matters. Add uses the dependants, the manager and the owner, so
    // they must be declared before the three forms. On destruction the owner goes first and
    // deletes the forms while the manager still exists.
    const std::unique_ptr<CProvincialTaxManager> manager{GetTaxManager()};
    QObject owner; // of the Manitoba forms
    TaxData_MB_Tax& mb428 = Add<TaxData_MB_Tax>(FORM_MB_TAX);
    TaxData_MB_428A& mb428A = Add<TaxData_MB_428A>(FORM_MB_428A);
    TaxData_MB_Credit& mb479 = Add<TaxData_MB_Credit>(FORM_MB_CREDIT);
};
