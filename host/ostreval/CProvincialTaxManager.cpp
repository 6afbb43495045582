#include "ostreval/CProvincialTaxManager.h"

// Defined here so that the host and its modules share one copy of the class's virtual table and type.
CProvincialTaxManager::~CProvincialTaxManager() = default;
