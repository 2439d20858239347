#include "printer_ui/korvan_display_dialog.h"

TForm78* Form78 = nullptr;

TForm78::TForm78() : Formularz("Form78", "Sterowanie wyświetlaczem", {400, 300}) {}

void TForm78::Otworz() {}
