#pragma once
// The totals record of the KORVAN driver, also filled by the invoice-totals operation of both
// printer device objects: 27 texts (field 0 as sent, 1..7 invoice totals of VAT rates A..G,
// 8 the number of invoices, the rest as the KORVAN totals query gives them).
#include "core/records.h"

struct S_D_STOT : RekordTekstowy<27> {};
