#include "common_ui/printer_error_list.h"

TForm15* Form15 = nullptr;

TForm15::TForm15() : Formularz("Form15", "Wykaz błędów", {400, 300}) {}

void TForm15::Otworz(int) {}
