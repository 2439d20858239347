#include "printer_ui/daily_report_verification_dialog.h"

TWeryfikacjaRaportuDobowego* WeryfikacjaRaportuDobowego = nullptr;

TWeryfikacjaRaportuDobowego::TWeryfikacjaRaportuDobowego() : Formularz("WeryfikacjaRaportuDobowego", "Weryfikacja raportu dobowego", {400, 300}) {}

void TWeryfikacjaRaportuDobowego::Otworz() {}
