/*
 * A 400 × 300 window for reading discounts; Otworz does nothing.
 */
#include "register_ui/volo_discount_read_dialog.h"

TForm49* Form49 = nullptr;

TForm49::TForm49() : Formularz("Form49", "Odczyt rabatów-narzutów", {400, 300}) {}

void TForm49::Otworz() {}
