#pragma once
// Which protocol a printer dialog speaks, and the lists of known printers (model, firmware)
// that several printer windows test. Both read the identity fields of StatusUrzadzenia:
// field 0 the model, field 1 the firmware, field 30 the protocol name. Nothing here talks to a
// device or remembers anything: every call looks at the fields as they are now.
#include <span>
#include <string_view>

#include "core/records.h"

// One known printer. Membership compares both texts byte for byte: case, blanks and all.
struct ParaModelu {
    std::string_view model;
    std::string_view wersja;
};

// Printers whose VELMIRA identification writes "VELMIRA" into field 30.
inline constexpr ParaModelu ParyIdentyfikacji[] = {
    {"KORVAN Velmira", "4.01"},    {"KORVAN Velmira FV EJ", "5.01"}, {"KORVAN Velmira JX FV EJ", "6.01"},
    {"KORVAN Velmira FV", "1.01"}, {"KORVAN Velmira FV", "3.02"},    {"KORVAN Velmira-A", "3.01"},
    {"KORVAN Velmira-A", "4.01"},
};
// Printers that get the newer information window and the newer tests.
inline constexpr ParaModelu ParyNowychDrukarek[] = {
    {"KORVAN Velmira JX FV EJ", "6.01"}, {"KORVAN Velmira FV EJ", "5.01"}, {"KORVAN Velmira", "4.01"},
    {"KORVAN Velmira FV", "3.01"},       {"KORVAN Velmira FV", "3.02"},
};
// Printers with an electronic copy (buffer and medium).
inline constexpr ParaModelu ParyKopiiElektronicznej[] = {
    {"KORVAN Velmira JX FV EJ", "6.01"}, {"KORVAN Velmira FV EJ", "5.01"},
};
// Printers whose firmware is shown as "1.01".
inline constexpr ParaModelu ParyWersji101[] = {
    {"KORVAN Velmira JX FV EJ", "6.01"}, {"KORVAN Velmira FV EJ", "5.01"}, {"KORVAN Velmira", "4.01"},
};
// The "-A" printers, whose electronic copy lives in the older information window.
inline constexpr ParaModelu ParyModeluA[] = {
    {"KORVAN Velmira-A", "4.01"}, {"KORVAN Velmira-A", "3.01"},
};

using ListaModeli = std::span<const ParaModelu>;

// True when (field 0, field 1) of the status, the connected printer's by default, is one of the
// list's pairs: NaLiscie(ParyNowychDrukarek).
bool NaLiscie(ListaModeli lista, const S_D_DEVICE_STATUS& status = StatusUrzadzenia);

// The KORVAN route: the model is "KRATO DF FV" (whatever field 30 holds), or else field 30 is
// "KORVAN". Empty fields give the VELMIRA route.
bool CzyProtokolKORVAN();
