/*
 * Builds the discount list layout: a combo box of names and six value rows. OpisListyRabatow tells
 * the base list dialog which label shows which field and takes an optional delete button. TForm34
 * passes none, so it only reads.
 */
#include "register_ui/databases/discount_read_dialog.h"

#include <QLabel>

#include "core/records.h"
#include "forms/controls.h"
#include "forms/drop_down_list.h"
#include "forms/rows.h"

formy::OknoGlobalne<TForm34> Form34;

OknoListyRabatow::OknoListyRabatow(const formy::OpisDialogu& wyglad)
    : OknoListyBazy(wyglad, bazy::BazaKatalogu(kv::baza::Baza::Rabaty)) {
    formy::Etykieta(this, "Label6", 40, 56, "Lista rabatów/narzutów");
    ComboBox1 = formy::Lista(this, KV(ComboBox1), {40, 76, 240, 22}, true);
    formy::Wiersze w(this, {.x = 40, .y = 116, .krok = 26, .podpis = 150, .pole = 200});
    w.Wartosc("Label2", KV(Label7), "NUMER REKORDU");
    w.Wartosc("Label3", KV(Label8), "NAZWA");
    w.Wartosc("Label4", KV(Label9), "WARTOŚĆ");
    w.Wartosc("Label5", KV(Label10), "TYP");
    w.Wartosc("Label14", KV(Label11), "RODZAJ");
    w.Wartosc("Label12", KV(Label13), "OBRÓT");
}

// The number and turnover are looked up per model by field name, while name, value, type and kind
// use the fixed indexes 0 to 3. Type and kind codes are shown as words, so a kind of "2" shows
// KWOTOWY and "0" shows PROCENTOWY.
bazy::OpisListy OknoListyRabatow::OpisListyRabatow(QPushButton* kasuj) {
    // After a delete the focus stays where it is.
    return {.lista = ComboBox1,
            .numer = Label7,
            .etykiety = {{Label7, bazy::PolaBazy(kv::baza::Baza::Rabaty, "NumerRekordu")},
                         {Label8, 0},
                         {Label9, 1},
                         {Label10, 2, bazy::Kody({{"0", "RABAT"}, {"1", "NARZUT"}})},
                         {Label11, 3, bazy::Kody({{"0", "PROCENTOWY"}, {"2", "KWOTOWY"}})},
                         {Label13, bazy::PolaBazy(kv::baza::Baza::Rabaty, "Obrot")}},
            .element = bazy::ElementyListy(kv::baza::Baza::Rabaty),
            .polityka = bazy::kPustaDoWyboru.Fokus(true, false),
            .kasuj = kasuj};
}

TForm34::TForm34()
    : OknoListyRabatow({"Form34", "Baza rabatów/narzutów ( odczyt )", "BAZA RABATÓW / NARZUTÓW  ( ODCZYT )", {500, 340}}) {
    Lista(OpisListyRabatow());
}
