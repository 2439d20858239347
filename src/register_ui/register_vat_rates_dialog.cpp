#include "register_ui/register_vat_rates_dialog.h"

TForm21* Form21 = nullptr;

TForm21::TForm21() : Formularz("Form21", "Programowanie stawek PTU", {400, 300}) {}

void TForm21::Otworz(bool) {}
