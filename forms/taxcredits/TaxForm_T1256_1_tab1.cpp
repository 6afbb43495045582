#include "forms/taxcredits/TaxForm_T1256_1_tab1.h"

void TaxForm_T1256_1_tab1::InitFieldMaps() {}
