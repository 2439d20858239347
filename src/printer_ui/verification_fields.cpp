/*
 * Checks the fields in list order and reports only the first missing one, with its hint, then
 * stops.
 */
#include "printer_ui/verification_fields.h"

#include "core/notify.h"

bool SprawdzPola(const std::vector<SprawdzanePole>& pola) {
    for (const auto& p : pola) {
        if (p.brak) {
            PokazBlad(kBladParametru, p.podpowiedz);
            return false;
        }
    }
    return true;
}
