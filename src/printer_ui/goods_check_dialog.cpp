#include "printer_ui/goods_check_dialog.h"

TForm14* Form14 = nullptr;

TForm14::TForm14() : Formularz("Form14", "Kontrola bazy danych", {400, 300}) {}

void TForm14::Otworz() {}
