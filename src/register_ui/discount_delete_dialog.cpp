/*
 * Creates the discount and markup delete window; Otworz does nothing; Form35 starts null.
 */
#include "register_ui/discount_delete_dialog.h"

TForm35* Form35 = nullptr;

TForm35::TForm35() : Formularz("Form35", "Kasowanie rabatów-narzutów", {400, 300}) {}

void TForm35::Otworz() {}
