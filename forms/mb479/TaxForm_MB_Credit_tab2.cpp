#include "forms/mb479/TaxForm_MB_Credit_tab2.h"

void TaxForm_MB_Credit_tab2::InitFieldMaps() {}
