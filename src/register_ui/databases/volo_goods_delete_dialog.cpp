#include "register_ui/databases/volo_goods_delete_dialog.h"

TForm53* Form53 = nullptr;

TForm53::TForm53() : Formularz("Form53", "Kasowanie towarów", {400, 300}) {}

void TForm53::Otworz() {}
