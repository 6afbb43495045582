#include "forms/schedules/TaxForm_MB_428A_tab1.h"

void TaxForm_MB_428A_tab1::InitFieldMaps() {}
