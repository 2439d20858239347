#include "printer_ui/vat_rates_dialog.h"

TForm6* Form6 = nullptr;

TForm6::TForm6() : Formularz("Form6", "Programowanie stawek PTU", {400, 300}) {}

void TForm6::Otworz(ZOkna) {}
