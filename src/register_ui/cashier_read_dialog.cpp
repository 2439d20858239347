/*
 * The cashier-read dialog: name, title and size only; its opening step does nothing.
 */
#include "register_ui/cashier_read_dialog.h"

TForm31* Form31 = nullptr;

TForm31::TForm31() : Formularz("Form31", "Odczyt kasjerów", {400, 300}) {}

void TForm31::Otworz() {}
