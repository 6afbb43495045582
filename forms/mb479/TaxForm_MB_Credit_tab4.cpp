#include "forms/mb479/TaxForm_MB_Credit_tab4.h"

void TaxForm_MB_Credit_tab4::InitFieldMaps() {}
