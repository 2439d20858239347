#include "register_ui/databases/volo_goods_program_dialog.h"

TForm51* Form51 = nullptr;

TForm51::TForm51() : Formularz("Form51", "Programowanie towarów", {400, 300}) {}

void TForm51::Otworz() {}
