#include "printer_ui/display_dialog.h"

TForm57* Form57 = nullptr;

TForm57::TForm57() : Formularz("Form57", "Sterowanie wyświetlaczem", {400, 300}) {}

void TForm57::Otworz() {}
