/*
 * Creates the shortcut-key delete window; Otworz does nothing; Form44 starts null.
 */
#include "register_ui/key_delete_dialog.h"

TForm44* Form44 = nullptr;

TForm44::TForm44() : Formularz("Form44", "Kasowanie klawiszy skrótu", {400, 300}) {}

void TForm44::Otworz() {}
