#include "printer_ui/currency_conversion_dialog.h"

TPrzeliczanie* Przeliczanie = nullptr;

TPrzeliczanie::TPrzeliczanie() : Formularz("Przeliczanie", "Przeliczanie", {400, 300}) {}

bool TPrzeliczanie::Otworz() { return true; }
