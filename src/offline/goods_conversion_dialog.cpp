#include "offline/goods_conversion_dialog.h"

TForm74* Form74 = nullptr;

TForm74::TForm74() : Formularz("Form74", "Konwersja", {400, 300}) {}
