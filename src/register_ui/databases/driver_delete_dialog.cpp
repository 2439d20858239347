/*
 * Adds a KASUJ button to the shared driver list layout and passes it into the list description,
 * which turns the read layout into the delete dialog.
 */
#include "register_ui/databases/driver_delete_dialog.h"

#include <QPushButton>

#include "forms/controls.h"

formy::OknoGlobalne<TForm47> Form47;

TForm47::TForm47()
    : OknoListyKierowcow({"Form47", "Baza kierowców ( kasowanie )", "BAZA  KIEROWCÓW  ( KASOWANIE )", {620, 380}}) {
    BitBtn2 = formy::Przycisk(this, "BitBtn2", {30, 336, 120, 28}, "KASUJ");
    Lista(OpisListyKierowcow(BitBtn2));
}
