#include "offline/offline_cashier_editor.h"

TForm68* Form68 = nullptr;

TForm68::TForm68() : Formularz("Form68", "Baza Kasjerów", {400, 300}) {}
