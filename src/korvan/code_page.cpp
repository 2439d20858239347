/*
 * Recodes Polish letters between the program's Windows-1250 and the printer's StronaKodowa page.
 */
#include "korvan/code_page.h"

#include "core/text.h"

std::int32_t StronaKodowa = kWin1250;

std::string DoStronyDrukarki(std::string tekst) {
    RecodePolish(kWin1250, StronaKodowa, tekst);
    return tekst;
}

std::string ZeStronyDrukarki(std::string tekst) {
    RecodePolish(StronaKodowa, kWin1250, tekst);
    return tekst;
}
