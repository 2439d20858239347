/*
 * Package delete dialog: the shared package list plus a KASUJ button, with the list focused after
 * the confirmation but not on showing.
 */
#include "register_ui/databases/package_delete_dialog.h"

#include <QPushButton>

#include "forms/controls.h"
#include "forms/drop_down_list.h"

formy::OknoGlobalne<TForm38> Form38;

TForm38::TForm38()
    : OknoListyOpakowan({"Form38", "Baza opakowan ( kasowanie )", "BAZA OPAKOWAŃ  ( KASOWANIE )", {440, 310}}) {
    BitBtn2 = formy::Przycisk(this, "BitBtn2", {40, 266, 120, 28}, "KASUJ");
    Lista(OpisListyOpakowan(bazy::kPierwszyPokazany.Fokus(false, true), BitBtn2));
}

void TForm38::FormCreate() { ComboBox1->setEditText(""); }
