/*
 * Creates the driver read window; Otworz does nothing; Form46 starts null.
 */
#include "register_ui/driver_read_dialog.h"

TForm46* Form46 = nullptr;

TForm46::TForm46() : Formularz("Form46", "Odczyt kierowców", {400, 300}) {}

void TForm46::Otworz() {}
