/*
 * Forms the boundary between the host and the module that calculates for one province. The host
 * sets m_t1 and m_depInfo, calls InitTaxStairs, has the forms created, and then runs CalcTaxPart1,
 * the spouse syncs, CalcCreditForm and CalcTaxPart2. Amounts travel through the structures passed
 * by pointer, which the manager reads and writes in place. The pure operations are a province's to
 * supply, and the others have defaults that do nothing or give a neutral answer. Host and module
 * must be built with the same order of virtual operations: adding, removing or moving one shifts
 * the slots after it.
 */
#pragma once

#include "dorvanix/TaxStairs.h"
#include "ostreval/FederalForms.h"
#include "ostreval/TaxData_T1New.h"

#include <list>

// Only pointers to these two are used here, so their definitions are not needed.
class TaxData_T1KSNew;
struct ProvincialSummaryRecord;

// A federal form that other provinces need and the stand-in does not have: always null.
using OtherForm = const void*;

// What the host asks of a province's module, for one return. The virtual operations stand in slot order.
// A federal schedule or form that the return does not have is passed as null.
class CProvincialTaxManager
{
public:
    explicit CProvincialTaxManager(ENUMTYPE_PROVINCE province) : m_province(province) {}
    virtual ~CProvincialTaxManager();

    virtual ENUMTYPE_PROVINCE GetProvince() const { return m_province; }
    virtual void InitCreditClaims(TaxData_T1New* t1, OtherForm) = 0;
    // Does nothing by default, but has to stay because it takes up a slot.
    virtual void DefaultNoOpPair(int, int) {}
    // With keep, the Manitoba manager also remembers the form as its own for that type. Its
    // DeleteForm returns 1 for a type it knows and 0 for another.
    virtual CTaxData_Form* CreateForm(ENUMTYPE_FORM type, bool keep) = 0;
    virtual int DeleteForm(CTaxData_Form* form, bool keep) = 0;
    virtual int DefaultZeroTriple(int, int, int) { return 0; }
    virtual ENUMTYPE_FORM MapFederalForm(ENUMTYPE_FORM type) = 0;
    virtual CTaxData_Form* CreateWizData() = 0;
    virtual int DeleteWizData() = 0;
    virtual int DefaultZeroSingle(int) { return 0; }
    virtual void WizDataToForms() = 0;
    virtual void FormsToWizData() = 0;
    virtual void InitTaxStairs() = 0;
    // Reads m_taxStairs, so it has to come after InitTaxStairs.
    virtual double CalcSpouseTaxIncForS2(double taxableIncome) { return m_taxStairs.IncomeAtFirstRate(taxableIncome); }
    virtual bool existsOneDepNetIncLessThanAnAmountAndNotClaimedForF305(TaxData_Sch5*, double) { return false; }
    virtual void CalcLoggingCredit(TaxData_T1New*) {}
    virtual void CalcCreditForm(TaxData_T1New* t1, OtherForm, TaxData_Sch5* sch5, OtherForm) = 0;
    virtual void SyncSharedField(bool skip, ENUMTYPE_FORM source, TaxData_T1New* t1) = 0;
    // Adds to the provincial tax and credits in t1, so the caller sets both to 0 first.
    virtual void CalcTaxPart1(TaxData_T1New* t1, TaxData_Sch2* sch2, OtherForm, TaxData_DividendForm* dividendForm,
                              TaxData_Sch5* sch5, TaxData_Sch9* sch9, TaxData_Sch11* sch11,
                              TaxData_IncomeAddForm* incomeAddForm, OtherForm, OtherForm, OtherForm) = 0;
    virtual void CalcTaxPart2(TaxData_T1New* t1, TaxData_T2203* t2203, OtherForm, OtherForm, OtherForm,
                              TaxData_T1206New* t1206, std::list<TaxData_T2209_2036*>* t2036List, TaxData_T691* t691,
                              OtherForm, OtherForm) = 0;
    virtual void beforeCalcFormData(int, CTaxData_Form*) {}
    virtual void afterCalcFormData(int, CTaxData_Form*) {}
    virtual void CalcBenefit(bool, TaxData_T1New*, TaxData_T1KSNew*) {}
    virtual void IgnoredHook(int) {}
    // In a couple this runs on each of the two managers, with the other one as the argument.
    virtual void SyncSpouseSch2(CProvincialTaxManager* spouse) = 0;
    virtual void SyncSpouseClaims(CProvincialTaxManager* spouse) = 0;
    virtual int DefaultZeroQuery() { return 0; }
    virtual int GetFieldValue(int id, double* value) = 0;
    virtual int GetIntFieldValue(int id, int* value) = 0;
    virtual int GetStringFieldValue(int id, CString& text) = 0;
    virtual int SetFieldValue(int id, double value) = 0;
    // The host passes a list that already holds the warnings of the single forms, so an
    // implementation must add to it and not clear it.
    virtual void WarningCrossForm(std::list<CString>& messages, TaxData_T1New* t1, TaxData_Sch2* sch2, int, int,
                                  TaxData_Sch11* sch11, int, int) = 0;
    virtual void WarningCouple(std::list<CString>& messages, CProvincialTaxManager* spouse) = 0;
    virtual int ConfirmationMessages(int, TaxData_Sch11* sch11, std::list<CString>& messages) = 0;
    virtual void FillSummary(ProvincialSummaryRecord* record, int, int, int) = 0;
    virtual void GetIncomeThresholds(std::list<double>&) {}
    virtual bool HasTaxBeforeAMT() = 0;

    // Set by the host before it calculates; not owned.
    TaxData_T1New* m_t1 = nullptr;
    const DependantInfoStruct* m_depInfo = nullptr;

protected:
    // Derived managers reach the data members directly, so a module depends on their order and
    // size as well as on the slots.
    const ENUMTYPE_PROVINCE m_province;
    STRUCT_TAX_STAIRS_JURISDICTION m_taxStairs;
};
