/*
 * Creates the goods-group programming window; Otworz does nothing; Form60 starts null.
 */
#include "register_ui/goods_group_program_dialog.h"

TForm60* Form60 = nullptr;

TForm60::TForm60() : Formularz("Form60", "Programowanie grup towarowych", {400, 300}) {}

void TForm60::Otworz() {}
