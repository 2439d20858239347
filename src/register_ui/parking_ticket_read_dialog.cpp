/*
 * Creates the parking-ticket read window; Otworz does nothing; Form63 starts null.
 */
#include "register_ui/parking_ticket_read_dialog.h"

TForm63* Form63 = nullptr;

TForm63::TForm63() : Formularz("Form63", "Odczyt kwitów parkingowych", {400, 300}) {}

void TForm63::Otworz() {}
