/*
 * Creates the package delete window; Otworz does nothing; Form38 starts null.
 */
#include "register_ui/package_delete_dialog.h"

TForm38* Form38 = nullptr;

TForm38::TForm38() : Formularz("Form38", "Kasowanie opakowań", {400, 300}) {}

void TForm38::Otworz() {}
