/*
 * Builds the shared discount list window over the VOLO discount catalogue, with a drop-down of
 * records and four value labels, and the read dialog on top of it. OpisListyRabatowVolo ties the
 * labels to record fields, and adds a delete button when one is passed.
 */
#include "register_ui/databases/volo_discount_read_dialog.h"

#include <QLabel>

#include "forms/controls.h"
#include "forms/drop_down_list.h"
#include "forms/rows.h"

formy::OknoGlobalne<TForm49> Form49;

OknoListyRabatowVolo::OknoListyRabatowVolo(const formy::OpisDialogu& wyglad)
    : OknoListyBazy(wyglad, bazy::BazaKatalogu(kv::baza::Baza::RabatyVolo)) {
    formy::Etykieta(this, "Label6", 40, 56, "Lista rabatów");
    ComboBox1 = formy::Lista(this, KV(ComboBox1), {40, 76, 240, 22}, true);
    formy::Wiersze w(this, {.x = 40, .y = 116, .krok = 26, .podpis = 150, .pole = 200});
    w.Wartosc("Label2", KV(Label7), "NUMER REKORDU");
    w.Wartosc("Label3", KV(Label8), "NAZWA");
    w.Wartosc("Label4", KV(Label9), "WARTOŚĆ");
    w.Wartosc("Label5", KV(Label10), "KWOTA UDZ. RAB.");
}

bazy::OpisListy OknoListyRabatowVolo::OpisListyRabatowVolo(QPushButton* kasuj) {
    // The number label shows field 3 and the others fields 0 to 2; kasuj is null unless a button
    // is passed.
    return {.lista = ComboBox1,
            .numer = Label7,
            .etykiety = {{Label7, 3}, {Label8, 0}, {Label9, 1}, {Label10, 2}},
            .element = bazy::ElementyListy(kv::baza::Baza::RabatyVolo),
            .polityka = bazy::kNazwaPierwszego,
            .kasuj = kasuj};
}

TForm49::TForm49()
    : OknoListyRabatowVolo({"Form49", "Baza rabatów ( odczyt )", "BAZA RABATÓW  ( ODCZYT )", {440, 290}}) {
    // No delete button is passed for reading.
    Lista(OpisListyRabatowVolo());
}
