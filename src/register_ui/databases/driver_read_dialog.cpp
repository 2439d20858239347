/*
 * Builds the driver list layout: a combo box of names and two columns of value labels. Each label
 * is registered in etykiety_ with the record field it shows. OpisListyKierowcow hands the list,
 * number label, map and optional delete button to the base. TForm46 passes no button and only
 * reads, and TForm47 passes its KASUJ button.
 */
#include "register_ui/databases/driver_read_dialog.h"

#include <QLabel>

#include "forms/controls.h"
#include "forms/drop_down_list.h"
#include "forms/rows.h"

formy::OknoGlobalne<TForm46> Form46;

namespace {

// One label row: the value label's object name, the record field it shows and its caption.
struct Wiersz {
    const char* etykieta;
    std::size_t pole;
    const char* podpis;
};

// Left column: the number, name, password and fields 2..7; right column: fields 8..15.
constexpr Wiersz kLewa[] = {
    {"Label60", 16, "NUMER REKORDU"},  {"Label6", 0, "NAZWA KASJERA"},    {"Label4", 1, "HASŁO"},
    {"Label33", 2, "OBRÓT"},           {"Label34", 3, "OBRÓT ZA KURS"},   {"Label35", 4, "OPŁATY STAŁE"},
    {"Label36", 5, "OPŁATY ZA KURS"},  {"Label37", 6, "DOPŁATY ZA KURS"}, {"Label38", 7, "L. PARAGONÓW"},
};
constexpr Wiersz kPrawa[] = {
    {"Label39", 8, "L. PARAGONÓW ANUL."}, {"Label40", 9, "L. STORNOWANYCH POZ."},
    {"Label41", 10, "L. KURSÓW"},         {"Label42", 11, "WPŁATY"},
    {"Label43", 12, "WYPŁATY"},           {"Label44", 13, "STAN KASY"},
    {"Label45", 14, "KWOTA RABATÓW"},     {"Label46", 15, "CZAS PRACY"},
};

}  // namespace

OknoListyKierowcow::OknoListyKierowcow(const formy::OpisDialogu& wyglad)
    : OknoListyBazy(wyglad, bazy::BazaKatalogu(kv::baza::Baza::Kierowcy)) {
    formy::Etykieta(this, "Label2", 30, 52, "Lista kierowców");
    ComboBox1 = formy::Lista(this, KV(ComboBox1), {30, 72, 240, 22}, true);
    // With 9 rows on the left and 8 on the right, the captions take Label101 to Label117.
    int podpis = 101;  // captions are Label101 on, clear of the value labels' names
    // podpis is captured by reference, so the right column continues the numbering where the left
    // ended, at Label110.
    const auto kolumna = [&](const auto& wiersze, formy::UkladWierszy uklad) {
        formy::Wiersze w(this, uklad);
        for (const Wiersz& r : wiersze)
            etykiety_.Dodaj({w.Wartosc(formy::Nr("Label", podpis++), r.etykieta, QString::fromUtf8(r.podpis)),
                             static_cast<int>(r.pole)});
    };
    kolumna(kLewa, {.x = 30, .y = 112, .krok = 24, .podpis = 150, .pole = 120});
    kolumna(kPrawa, {.x = 320, .y = 112, .krok = 24, .podpis = 170, .pole = 110});
    // Label60 is looked up by name because the lambda keeps only the map entry; it is the number
    // row, field 16 in kLewa.
    Label60 = findChild<QLabel*>("Label60");
}

bazy::OpisListy OknoListyKierowcow::OpisListyKierowcow(QPushButton* kasuj) {
    // etykiety_ is filled in the constructor, so this is called only by the derived constructors,
    // after that map is complete.
    return {.lista = ComboBox1,
            .numer = Label60,
            .etykiety = etykiety_,
            .element = bazy::ElementyListy(kv::baza::Baza::Kierowcy),
            .polityka = bazy::kNazwaPierwszego,
            .kasuj = kasuj};
}

TForm46::TForm46()
    : OknoListyKierowcow({"Form46", "Baza kierowców ( odczyt )", "BAZA  KIEROWCÓW  ( ODCZYT )", {620, 380}}) {
    Lista(OpisListyKierowcow());
}
