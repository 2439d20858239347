/*
 * The cashier-program dialog: name, title and size only; its opening step does nothing.
 */
#include "register_ui/cashier_program_dialog.h"

TForm30* Form30 = nullptr;

TForm30::TForm30() : Formularz("Form30", "Programowanie kasjerów", {400, 300}) {}

void TForm30::Otworz() {}
