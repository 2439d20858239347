#include "register_ui/register_service_date_dialog.h"

TForm65* Form65 = nullptr;

TForm65::TForm65() : Formularz("Form65", "Programowanie daty przeglądu serwisowego", {400, 300}) {}

void TForm65::Otworz(bool) {}
