/*
 * Creates the payment-form delete window; Otworz does nothing; Form41 starts null.
 */
#include "register_ui/payment_form_delete_dialog.h"

TForm41* Form41 = nullptr;

TForm41::TForm41() : Formularz("Form41", "Kasowanie form płatności", {400, 300}) {}

void TForm41::Otworz() {}
