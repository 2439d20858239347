/*
 * Creates the shortcut-key programming window named Form42_jx; Otworz does nothing; the pointer
 * starts null.
 */
#include "register_ui/key_program_dialog_jx.h"

TForm42_jx* Form42_jx = nullptr;

TForm42_jx::TForm42_jx() : Formularz("Form42_jx", "Programowanie klawiszy skrótu", {400, 300}) {}

void TForm42_jx::Otworz() {}
