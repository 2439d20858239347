#include "register_ui/databases/goods_delete_dialog.h"

TForm27* Form27 = nullptr;

TForm27::TForm27() : Formularz("Form27", "Kasowanie towarów", {400, 300}) {}

void TForm27::Otworz() {}
