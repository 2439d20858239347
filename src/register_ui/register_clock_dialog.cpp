#include "register_ui/register_clock_dialog.h"

TForm22* Form22 = nullptr;

TForm22::TForm22() : Formularz("Form22", "Programowanie zegara", {400, 300}) {}

void TForm22::Otworz(bool) {}
