#include "forms/schedules/TaxForm_MB_Sch11_tab1.h"

void TaxForm_MB_Sch11_tab1::InitFieldMaps() {}
