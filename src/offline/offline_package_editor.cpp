#include "offline/offline_package_editor.h"

TForm70* Form70 = nullptr;

TForm70::TForm70() : Formularz("Form70", "Baza Opakowań", {400, 300}) {}
