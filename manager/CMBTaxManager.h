/*
 * Holds one return's Manitoba forms behind self-clearing pointers and offers the host the steps
 * that fill and calculate them. InitTaxStairs loads the brackets that CalcTaxPart1 reads, so it
 * has to come first. CalcTaxPart1 leaves income, proration days and spouse data on the forms, and
 * CalcTaxPart2 builds on these to reach the tax. CalcCreditForm then works on MB479 and adds its
 * total to the federal return. The warning and confirmation methods read what these passes left
 * behind and only append messages.
 */
#pragma once

#include "forms/mb428/TaxData_MB_Tax.h"
#include "forms/mb479/TaxData_MB_Credit.h"
#include "forms/schedules/TaxData_MB_428A.h"
#include "forms/schedules/TaxData_MB_Sch11.h"
#include "forms/schedules/TaxData_MB_Sch2.h"
#include "forms/taxcredits/CTaxData_T1299.h"
#include "forms/taxcredits/CTaxData_T4164.h"
#include "forms/taxcredits/TaxData_T1005.h"
#include "forms/taxcredits/TaxData_T1241New.h"
#include "forms/taxcredits/TaxData_T1256New.h"
#include "forms/taxcredits/TaxData_T1256_1.h"
#include "forms/taxcredits/TaxData_T1256_2.h"
#include "manager/CWizData_MB.h"
#include "ostreval/CProvincialTaxManager.h"

#include <QPointer>

// The module's face to the host, for one return. It moves amounts between the federal return and the Manitoba forms
// and runs the forms in order; the forms know neither each other nor the federal return.
class CMBTaxManager : public CProvincialTaxManager
{
public:
    CMBTaxManager() : CProvincialTaxManager(PROVINCE_MB) {}

    // In slot order.
    void InitCreditClaims(TaxData_T1New* t1, OtherForm) override;
    CTaxData_Form* CreateForm(ENUMTYPE_FORM type, bool keep) override;
    int DeleteForm(CTaxData_Form* form, bool keep) override;
    ENUMTYPE_FORM MapFederalForm(ENUMTYPE_FORM type) override;
    CWizData_MB* CreateWizData() override;
    int DeleteWizData() override;
    void WizDataToForms() override;
    void FormsToWizData() override;
    void InitTaxStairs() override;
    void CalcCreditForm(TaxData_T1New* t1, OtherForm, TaxData_Sch5* sch5, OtherForm) override;
    void SyncSharedField(bool skip, ENUMTYPE_FORM source, TaxData_T1New* t1) override;
    void CalcTaxPart1(TaxData_T1New* t1, TaxData_Sch2* sch2, OtherForm, TaxData_DividendForm* dividendForm,
                      TaxData_Sch5* sch5, TaxData_Sch9* sch9, TaxData_Sch11* sch11,
                      TaxData_IncomeAddForm* incomeAddForm, OtherForm, OtherForm, OtherForm) override;
    // Must follow CalcTaxPart1 in the same round: it reads the proration days that pass puts on
    // MB428 and the spouse's net income and age flag it puts on Schedule MB(S2).
    void CalcTaxPart2(TaxData_T1New* t1, TaxData_T2203* t2203, OtherForm, OtherForm, OtherForm, TaxData_T1206New* t1206,
                      std::list<TaxData_T2209_2036*>* t2036List, TaxData_T691* t691, OtherForm, OtherForm) override;
    void IgnoredHook(int) override {}
    void SyncSpouseSch2(CProvincialTaxManager* spouse) override;
    void SyncSpouseClaims(CProvincialTaxManager* spouse) override;
    int GetFieldValue(int id, double* value) override;
    int GetIntFieldValue(int id, int* value) override;
    int GetStringFieldValue(int id, CString& text) override;
    int SetFieldValue(int id, double value) override;
    void WarningCrossForm(std::list<CString>& messages, TaxData_T1New* t1, TaxData_Sch2* sch2, int, int,
                          TaxData_Sch11* sch11, int, int) override;
    void WarningCouple(std::list<CString>& messages, CProvincialTaxManager* spouse) override;
    int ConfirmationMessages(int, TaxData_Sch11* sch11, std::list<CString>& messages) override;
    void FillSummary(ProvincialSummaryRecord* record, int, int, int) override;
    bool HasTaxBeforeAMT() override;

private:
    // Whether the forms that an operation cannot do without all exist. Logs the first that does not.
    template <class... Forms>
    static bool Require(const char* operation, const QPointer<Forms>&... forms)
    {
        // The fold runs left to right and stops at the first false, so at most one form is
        // reported. The name comes from the type, so a null pointer is never dereferenced.
        return (Require(operation, Forms::kFormName, !forms.isNull()) && ...);
    }
    static bool Require(const char* operation, const char* formName, bool exists);

    template <class Action>
    void WithMemberFor(ENUMTYPE_FORM type, Action action);
    // The body stands in the source file that also holds both callers. A call from another source
    // file would not link unless the body moved here.
    template <class Action>
    void ForEachAnswer(Action pair);

    // Both helpers dereference their main form, MB428 here and MB479 in the next one, without a
    // test. Their callers must have passed Require first.
    void CalcInvestmentCredits();
    void CalcRefundableCreditForms(const TaxData_T1New& t1);

    // The forms created with `keep`. The host owns them; a pointer clears itself when its object is deleted.
    QPointer<TaxData_MB_Tax> m_mbTax;
    QPointer<TaxData_MB_428A> m_mb428A;
    QPointer<TaxData_MB_Credit> m_mbCredit;
    // The schedules and credit forms from here on are optional: the passes test each pointer and
    // use 0 for the amount of a form that is null.
    QPointer<TaxData_MB_Sch2> m_mbSch2;
    QPointer<TaxData_MB_Sch11> m_mbSch11;
    QPointer<TaxData_T1241New> m_t1241;
    // Calculated in two halves, like m_t1256_2: the non-refundable part in CalcInvestmentCredits,
    // the refundable part in CalcRefundableCreditForms.
    QPointer<TaxData_T1256New> m_t1256;
    QPointer<TaxData_T1256_1> m_t1256_1;
    QPointer<TaxData_T1256_2> m_t1256_2;
    QPointer<CTaxData_T4164> m_t4164;
    QPointer<TaxData_T1005> m_t1005;
    QPointer<CTaxData_T1299> m_t1299;
    // Made by CreateWizData and freed by DeleteWizData. While it is null, no answers move in
    // either direction.
    QPointer<CWizData_MB> m_wizData;
};
