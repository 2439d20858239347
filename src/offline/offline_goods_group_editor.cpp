#include "offline/offline_goods_group_editor.h"

TForm73* Form73 = nullptr;

TForm73::TForm73() : Formularz("Form73", "Baza Grup Towarowych", {400, 300}) {}
