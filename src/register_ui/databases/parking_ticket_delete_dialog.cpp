/*
 * Parking ticket delete dialog; the ticket's labels live inside the confirmation box.
 */
#include "register_ui/databases/parking_ticket_delete_dialog.h"

#include <QLineEdit>
#include <QPushButton>

#include "forms/focus.h"
#include "forms/question_box.h"

formy::OknoGlobalne<TForm64> Form64;

TForm64::TForm64()
    : OknoKwitow({"Form64", "Kwity Parkingowe (kasowanie)", "BAZA KWITÓW PARKINGOWYCH  ( KASOWANIE )", {460, 360}}) {
    // The ticket read is shown inside the confirmation, above its buttons.
    Numer({.numer = Edit1, .czytaj = BitBtn2, .etykiety = {}, .kasowanie = true, .rozmiarPytania = {420, 180}, .polityka = kPolityka});
    // The confirmation exists only after Numer with kasowanie, so the labels are made here and
    // then handed back.
    UtworzEtykiety(PytanieKasowania(), 20, 50);
    UstawEtykiety(Etykiety());
    formy::PrzyEnter(Edit1, [this] { BitBtn2->setFocus(Qt::TabFocusReason); });
}
