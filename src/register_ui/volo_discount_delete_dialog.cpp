/*
 * A 400 × 300 window for deleting discounts; Otworz does nothing.
 */
#include "register_ui/volo_discount_delete_dialog.h"

TForm50* Form50 = nullptr;

TForm50::TForm50() : Formularz("Form50", "Kasowanie rabatów-narzutów", {400, 300}) {}

void TForm50::Otworz() {}
