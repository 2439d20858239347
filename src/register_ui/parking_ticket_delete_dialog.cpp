/*
 * Creates the parking-ticket delete window; Otworz does nothing; Form64 starts null.
 */
#include "register_ui/parking_ticket_delete_dialog.h"

TForm64* Form64 = nullptr;

TForm64::TForm64() : Formularz("Form64", "Kasowanie kwitów parkingowych", {400, 300}) {}

void TForm64::Otworz() {}
