#include "printer_ui/sale_check_dialog.h"

TForm54* Form54 = nullptr;

TForm54::TForm54() : Formularz("Form54", "Możliwość sprzedaży towaru", {400, 300}) {}

void TForm54::Otworz() {}
