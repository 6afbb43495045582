#include "forms/mb428/TaxForm_MB_Tax_tab1.h"

void TaxForm_MB_Tax_tab1::InitFieldMaps() {}
