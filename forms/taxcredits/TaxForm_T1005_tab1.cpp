#include "forms/taxcredits/TaxForm_T1005_tab1.h"

void TaxForm_T1005_tab1::InitFieldMaps() {}
