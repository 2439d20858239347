#include "offline/offline_key_editor.h"

TForm72* Form72 = nullptr;

TForm72::TForm72() : Formularz("Form72", "Baza Klawiszy Skrótu", {400, 300}) {}
