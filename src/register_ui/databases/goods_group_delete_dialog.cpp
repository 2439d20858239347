/*
 * Reuses the group list layout with "WARTOŚĆ" as the value caption and adds a KASUJ button that
 * the list description uses for deleting.
 */
#include "register_ui/databases/goods_group_delete_dialog.h"

#include <QPushButton>

#include "forms/controls.h"

formy::OknoGlobalne<TForm62> Form62;

TForm62::TForm62()
    : OknoListyGrupTowarowych({"Form62", "Grupy towarowe (kasowanie)", "BAZA GRUP TOWAROWYCH  ( KASOWANIE )", {440, 250}},
                              "WARTOŚĆ") {
    BitBtn2 = formy::Przycisk(this, "BitBtn2", {40, 206, 120, 28}, "KASUJ");
    Lista(OpisListyGrup(BitBtn2));
}
