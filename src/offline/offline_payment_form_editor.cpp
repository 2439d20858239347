#include "offline/offline_payment_form_editor.h"

TForm71* Form71 = nullptr;

TForm71::TForm71() : Formularz("Form71", "Baza Form Płatności", {400, 300}) {}
