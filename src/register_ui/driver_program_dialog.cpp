/*
 * Creates the driver programming window; Otworz does nothing; Form45 starts null.
 */
#include "register_ui/driver_program_dialog.h"

TForm45* Form45 = nullptr;

TForm45::TForm45() : Formularz("Form45", "Programowanie kierowców", {400, 300}) {}

void TForm45::Otworz() {}
