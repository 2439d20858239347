#include "common_ui/overwrite_prompt.h"

TForm58* Form58 = nullptr;

TForm58::TForm58() : Formularz("Form58", "Plik istnieje", {400, 300}) {}
