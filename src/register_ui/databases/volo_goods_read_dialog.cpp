#include "register_ui/databases/volo_goods_read_dialog.h"

TForm52* Form52 = nullptr;

TForm52::TForm52() : Formularz("Form52", "Odczyt towarów", {400, 300}) {}

void TForm52::Otworz() {}
