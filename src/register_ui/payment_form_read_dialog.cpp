/*
 * Constructs the payment-form reading dialog Form40, a 400 by 300 window.
 */
#include "register_ui/payment_form_read_dialog.h"

TForm40* Form40 = nullptr;

TForm40::TForm40() : Formularz("Form40", "Odczyt form płatności", {400, 300}) {}

void TForm40::Otworz() {}
