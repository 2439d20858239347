/*
 * Creates the goods-group read window; Otworz does nothing; Form61 starts null.
 */
#include "register_ui/goods_group_read_dialog.h"

TForm61* Form61 = nullptr;

TForm61::TForm61() : Formularz("Form61", "Odczyt grup towarowych", {400, 300}) {}

void TForm61::Otworz() {}
