/*
 * Creates the shortcut-key programming window; Otworz does nothing; Form42 starts null.
 */
#include "register_ui/key_program_dialog.h"

TForm42* Form42 = nullptr;

TForm42::TForm42() : Formularz("Form42", "Programowanie klawiszy skrótu", {400, 300}) {}

void TForm42::Otworz() {}
