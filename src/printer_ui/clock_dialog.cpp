#include "printer_ui/clock_dialog.h"

TForm7* Form7 = nullptr;

TForm7::TForm7() : Formularz("Form7", "Programowanie zegara", {400, 300}) {}

void TForm7::Otworz(ZOkna) {}
