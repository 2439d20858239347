/*
 * Builds the discount/markup delete dialog: it creates the KASUJ button, hands it to the list
 * description, and clears the combo box text when the form is created.
 */
#include "register_ui/databases/discount_delete_dialog.h"

#include <QPushButton>

#include "forms/controls.h"
#include "forms/drop_down_list.h"

formy::OknoGlobalne<TForm35> Form35;

TForm35::TForm35()
    : OknoListyRabatow({"Form35", "Baza rabatów/narzutów", "BAZA RABATÓW / NARZUTÓW  ( KASOWANIE )", {500, 340}}) {
    BitBtn2 = formy::Przycisk(this, "BitBtn2", {40, 296, 120, 28}, "KASUJ");
    Lista(OpisListyRabatow(BitBtn2));
}

void TForm35::FormCreate() { ComboBox1->setEditText(""); }
