#pragma once

#include "manager/FieldQueryId.h"
#include "ostreval/CProvincialTaxManager.h"

// Questions to a manager, which may be another province's. One that it does not answer counts as 0 or no.

inline double AskAmount(CProvincialTaxManager& manager, int id)
{
    double amount = 0;
    manager.GetFieldValue(id, &amount);
    return amount;
}

inline bool AskFlag(CProvincialTaxManager& manager, int id)
{
    int flag = 0;
    manager.GetIntFieldValue(id, &flag);
    return flag != 0;
}
