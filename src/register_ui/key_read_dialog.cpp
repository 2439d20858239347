/*
 * Creates the shortcut-key read window; Otworz does nothing; Form43 starts null.
 */
#include "register_ui/key_read_dialog.h"

TForm43* Form43 = nullptr;

TForm43::TForm43() : Formularz("Form43", "Odczyt klawiszy skrótu", {400, 300}) {}

void TForm43::Otworz() {}
