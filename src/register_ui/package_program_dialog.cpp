/*
 * Creates the package programming window; Otworz does nothing; Form36 starts null.
 */
#include "register_ui/package_program_dialog.h"

TForm36* Form36 = nullptr;

TForm36::TForm36() : Formularz("Form36", "Programowanie opakowań", {400, 300}) {}

void TForm36::Otworz() {}
