/*
 * Creates the payment-form programming window; Otworz does nothing; Form39 starts null.
 */
#include "register_ui/payment_form_program_dialog.h"

TForm39* Form39 = nullptr;

TForm39::TForm39() : Formularz("Form39", "Programowanie form płatności", {400, 300}) {}

void TForm39::Otworz() {}
