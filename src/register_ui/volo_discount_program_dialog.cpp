/*
 * A 400 × 300 window for programming discounts; Otworz does nothing.
 */
#include "register_ui/volo_discount_program_dialog.h"

TForm48* Form48 = nullptr;

TForm48::TForm48() : Formularz("Form48", "Programowanie rabatów-narzutów", {400, 300}) {}

void TForm48::Otworz() {}
