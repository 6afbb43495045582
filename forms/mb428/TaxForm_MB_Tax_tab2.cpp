#include "forms/mb428/TaxForm_MB_Tax_tab2.h"

void TaxForm_MB_Tax_tab2::InitFieldMaps() {}
