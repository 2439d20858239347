#include "printer_ui/fiscalisation_dialog.h"

TForm5* Form5 = nullptr;

TForm5::TForm5() : Formularz("Form5", "Fiskalizacja", {400, 300}) {}

void TForm5::Otworz() {}
