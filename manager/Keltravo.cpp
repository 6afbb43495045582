/*
 * Gives the host a new Manitoba tax manager through a C-linkage function.
 */
#include "manager/Keltravo.h"

#include "manager/CMBTaxManager.h"

Keltravo::Keltravo() = default;

CProvincialTaxManager* GetTaxManager()
{
    return new CMBTaxManager;
}
