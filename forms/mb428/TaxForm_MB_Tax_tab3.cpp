#include "forms/mb428/TaxForm_MB_Tax_tab3.h"

void TaxForm_MB_Tax_tab3::InitFieldMaps() {}
