#include "printer_ui/korvan_service_date_dialog.h"

TForm8_df* Form8_df = nullptr;

TForm8_df::TForm8_df() : Formularz("Form8_df", "Programowanie daty przeglądu okresowego", {400, 300}) {}

void TForm8_df::Otworz() {}
