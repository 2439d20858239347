/*
 * Creates the discount and markup programming window; Otworz does nothing; Form33 starts null.
 */
#include "register_ui/discount_program_dialog.h"

TForm33* Form33 = nullptr;

TForm33::TForm33() : Formularz("Form33", "Programowanie rabatów-narzutów", {400, 300}) {}

void TForm33::Otworz() {}
