/*
 * Compares the identity fields of StatusUrzadzenia with fixed texts; a list matches only when
 * model and firmware both equal one pair.
 */
#include "core/printer_identity.h"

bool NaLiscie(ListaModeli lista, const S_D_DEVICE_STATUS& status) {
    for (const auto& para : lista)
        if (status[0] == para.model && status[1] == para.wersja) return true;
    return false;
}

bool CzyProtokolKORVAN() {
    if (StatusUrzadzenia[0] == "KRATO DF FV") return true;
    return StatusUrzadzenia[30] == "KORVAN";
}
