#include "forms/mb479/TaxForm_MB_Credit_tab1.h"

void TaxForm_MB_Credit_tab1::InitFieldMaps() {}
