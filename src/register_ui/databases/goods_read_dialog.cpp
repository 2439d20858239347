#include "register_ui/databases/goods_read_dialog.h"

TForm29* Form29 = nullptr;

TForm29::TForm29() : Formularz("Form29", "Odczyt towarów", {400, 300}) {}

void TForm29::Otworz() {}
