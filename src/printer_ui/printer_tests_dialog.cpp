#include "printer_ui/printer_tests_dialog.h"

TForm16* Form16 = nullptr;

TForm16::TForm16() : Formularz("Form16", "Testy", {400, 300}) {}

void TForm16::Otworz() {}
