/*
 * The cashier-delete dialog: name, title and size only; its opening step does nothing.
 */
#include "register_ui/cashier_delete_dialog.h"

TForm32* Form32 = nullptr;

TForm32::TForm32() : Formularz("Form32", "Kasowanie kasjerów", {400, 300}) {}

void TForm32::Otworz() {}
