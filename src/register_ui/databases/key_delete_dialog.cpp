/*
 * Deletes a shortcut key after showing it: the key read layout is reused, but the value labels are
 * drawn inside the delete confirmation so that the key can be seen before confirming. Showing the
 * dialog clears the labels and proposes key 1.
 */
#include "register_ui/databases/key_delete_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "forms/focus.h"
#include "forms/question_box.h"

formy::OknoGlobalne<TForm44> Form44;

TForm44::TForm44() : OknoOdczytuKlawiszy({"Form44", "Baza klawiszy", "BAZA KLAWISZY  ( KASOWANIE )", {460, 420}}) {
    // The key read is shown inside the confirmation, above its buttons.
    Numer({.numer = Edit1, .czytaj = BitBtn2, .etykiety = {}, .kasowanie = true, .rozmiarPytania = {420, 250}});
    UtworzEtykiety(PytanieKasowania(), 20, 50);
    UstawEtykiety(Etykiety());
    // Enter in the number edit only moves focus to the read button; the read waits for that
    // button.
    formy::PrzyEnter(Edit1, [this] { BitBtn2->setFocus(Qt::TabFocusReason); });
}

void TForm44::Otworz() { WlaczFormePlatnosci(); }

void TForm44::FormShow() {
    Edit1->setFocus(Qt::OtherFocusReason);
    Opis().etykiety.Resetuj();
    Edit1->setText("1");
}
