#include "forms/taxcredits/TaxForm_T1256New_tab1.h"

void TaxForm_T1256New_tab1::InitFieldMaps() {}
