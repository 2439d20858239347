/*
 * Creates the goods-group delete window; Otworz does nothing; Form62 starts null.
 */
#include "register_ui/goods_group_delete_dialog.h"

TForm62* Form62 = nullptr;

TForm62::TForm62() : Formularz("Form62", "Kasowanie grup towarowych", {400, 300}) {}

void TForm62::Otworz() {}
