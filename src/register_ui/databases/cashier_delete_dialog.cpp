/*
 * The delete form of the shared cashier list, with a KASUJ button handed to the list description
 * as its delete action.
 */
#include "register_ui/databases/cashier_delete_dialog.h"

#include <QPushButton>

#include "forms/controls.h"

formy::OknoGlobalne<TForm32> Form32;

TForm32::TForm32()
    : OknoListyKasjerow({"Form32", "Baza kasjerów ( kasuj )", "BAZA  KASJERÓW  ( KASUJ )", {960, 540}},
                        kasjerzy::Forma::Kasowanie) {
    BitBtn2 = formy::Przycisk(this, "BitBtn2", {30, 496, 120, 28}, "KASUJ");
    // The button is made first because OpisListyKasjerow stores it in the description.
    Lista(OpisListyKasjerow(BitBtn2));
}
