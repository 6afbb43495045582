#pragma once

#include "ostreval/FederalForms.h"
#include "ostreval/TaxData_T1New.h"

#include <optional>

// The federal side of a return, as the return file gives it.
struct FederalReturn
{
    FederalReturn() { t1.SetDepInfo(&dependants); }

    void Serialize(Archive& archive);
    // In a couple, what this return says about the spouse comes from the spouse's own.
    void TakeSpouseFrom(const TaxData_T1New& spouse);

    TaxData_T1New t1;
    DependantInfoStruct dependants;
    std::optional<TaxData_Sch2> schedule2;
    std::optional<TaxData_Sch5> schedule5;
    std::optional<TaxData_Sch9> schedule9;
    std::optional<TaxData_Sch11> schedule11;
    std::optional<TaxData_DividendForm> dividendForm;
    std::optional<TaxData_IncomeAddForm> incomeAddForm;
    std::optional<TaxData_T691> t691;
    std::optional<TaxData_T1206New> t1206;
    std::optional<TaxData_T2203> t2203;
    std::vector<TaxData_T2209_2036> t2036;

private:
    void SerializeSchedules(Archive& archive);
    void SerializeOtherForms(Archive& archive);
};
