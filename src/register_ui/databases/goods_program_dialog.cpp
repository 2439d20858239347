#include "register_ui/databases/goods_program_dialog.h"

TForm28* Form28 = nullptr;

TForm28::TForm28() : Formularz("Form28", "Programowanie towarów", {400, 300}) {}

void TForm28::Otworz() {}
