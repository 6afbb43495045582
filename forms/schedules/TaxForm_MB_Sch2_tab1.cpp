#include "forms/schedules/TaxForm_MB_Sch2_tab1.h"

void TaxForm_MB_Sch2_tab1::InitFieldMaps() {}
