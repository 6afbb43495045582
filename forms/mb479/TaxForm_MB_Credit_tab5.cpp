#include "forms/mb479/TaxForm_MB_Credit_tab5.h"

void TaxForm_MB_Credit_tab5::InitFieldMaps() {}
