#include "printer_ui/service_date_dialog.h"

TForm8* Form8 = nullptr;

TForm8::TForm8() : Formularz("Form8", "Programowanie daty przeglądu okresowego", {400, 300}) {}

void TForm8::Otworz() {}
