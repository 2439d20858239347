/*
 * Creates the discount and markup read window; Otworz does nothing; Form34 starts null.
 */
#include "register_ui/discount_read_dialog.h"

TForm34* Form34 = nullptr;

TForm34::TForm34() : Formularz("Form34", "Odczyt rabatów-narzutów", {400, 300}) {}

void TForm34::Otworz() {}
