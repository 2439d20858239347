#include "register_ui/register_header_dialog.h"

TForm20* Form20 = nullptr;

TForm20::TForm20() : Formularz("Form20", "Programowanie nagłówka", {400, 300}) {}

void TForm20::Otworz(bool) {}
