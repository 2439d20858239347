#include "offline/offline_goods_editor.h"

TForm67* Form67 = nullptr;

TForm67::TForm67() : Formularz("Form67", "Baza Towarów", {400, 300}) {}
