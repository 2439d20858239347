/*
 * Creates the driver delete window; Otworz does nothing; Form47 starts null.
 */
#include "register_ui/driver_delete_dialog.h"

TForm47* Form47 = nullptr;

TForm47::TForm47() : Formularz("Form47", "Kasowanie kierowców", {400, 300}) {}

void TForm47::Otworz() {}
