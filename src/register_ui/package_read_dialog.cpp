/*
 * Creates the package read window; Otworz does nothing; Form37 starts null.
 */
#include "register_ui/package_read_dialog.h"

TForm37* Form37 = nullptr;

TForm37::TForm37() : Formularz("Form37", "Odczyt opakowań", {400, 300}) {}

void TForm37::Otworz() {}
