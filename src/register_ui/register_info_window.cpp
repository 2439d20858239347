#include "register_ui/register_info_window.h"

TForm19* Form19 = nullptr;

TForm19::TForm19() : Formularz("Form19", "  Informacje o kasie", {400, 300}) {}

void TForm19::Otworz(bool) {}
