#include "offline/offline_header_editor.h"

TForm75* Form75 = nullptr;

TForm75::TForm75() : Formularz("Form75", "Programowanie nagłówka", {400, 300}) {}
