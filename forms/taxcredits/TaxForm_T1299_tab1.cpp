#include "forms/taxcredits/TaxForm_T1299_tab1.h"

void TaxForm_T1299_tab1::InitFieldMaps() {}
