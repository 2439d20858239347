#include "printer_ui/cash_state_dialog.h"

TForm13* Form13 = nullptr;

TForm13::TForm13() : Formularz("Form13", "Stan kasy", {400, 300}) {}

void TForm13::Otworz() {}
