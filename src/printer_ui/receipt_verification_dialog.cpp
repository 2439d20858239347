#include "printer_ui/receipt_verification_dialog.h"

TWeryfikacjaParagonu* WeryfikacjaParagonu = nullptr;

TWeryfikacjaParagonu::TWeryfikacjaParagonu() : Formularz("WeryfikacjaParagonu", "Weryfikacja paragonu", {400, 300}) {}

void TWeryfikacjaParagonu::Otworz() {}
