#include "register_ui/fare_vat_letters_dialog.h"

TForm23* Form23 = nullptr;

TForm23::TForm23() : Formularz("Form23", "Programowanie stawek PTU dla kursów", {400, 300}) {}

void TForm23::Otworz(bool) {}
