/*
 * Builds the discount delete window: the shared discount list plus a KASUJ button passed to the
 * list as its delete control.
 */
#include "register_ui/databases/volo_discount_delete_dialog.h"

#include <QPushButton>

#include "forms/controls.h"

formy::OknoGlobalne<TForm50> Form50;

TForm50::TForm50()
    : OknoListyRabatowVolo({"Form50", "Baza rabatów ( kasowanie )", "BAZA RABATÓW  ( KASOWANIE )", {440, 290}}) {
    BitBtn2 = formy::Przycisk(this, "BitBtn2", {40, 246, 120, 28}, "KASUJ");
    Lista(OpisListyRabatowVolo(BitBtn2));
}
