#include "offline/offline_vat_rates_editor.h"

TForm76* Form76 = nullptr;

TForm76::TForm76() : Formularz("Form76", "Programowanie stawek PTU", {400, 300}) {}
