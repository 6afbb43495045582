#include "forms/mb479/TaxForm_MB_Credit_tab3.h"

void TaxForm_MB_Credit_tab3::InitFieldMaps() {}
