/*
 * Builds the VOLO goods programming window over the goods database and binds its edits to the
 * fields the VOLO model gives each member. The base drives reading and writing. This class
 * supplies the field maps, a quiet read through towary, a write gate on the VAT letter, and an
 * emptied next-record field before sending. Showing the window or finding a free number resets
 * every edit to its default, while a loaded record also writes its own number back into the number
 * edit.
 */
#include "register_ui/databases/volo_goods_program_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/records.h"
#include "forms/colours.h"
#include "forms/controls.h"
#include "forms/drop_down_list.h"
#include "forms/focus.h"
#include "forms/handlers.h"
#include "forms/rows.h"
#include "forms/text_bridge.h"
#include "register_ui/databases/goods_members.h"
#include "velmira/db_catalogue.h"
#include "velmira/db_record_io.h"
#include "velmira/status_bytes.h"

formy::OknoGlobalne<TForm51> Form51;

namespace {
using towary::Czlon;
// Text colour for the captions of the two disabled fields the register counts.
constexpr std::uint32_t clSilver = 0xC0C0C0;
constexpr QSize kTlo{500, 420};

// The member's field in the VOLO goods record.
std::size_t PoleVolo(Czlon c) { return static_cast<std::size_t>(towary::Pole(c, kv::baza::kModelVolo)); }
}  // namespace

TForm51::TForm51()
    : OknoProgramowaniaBazy({"Form51", "", "BAZA TOWARÓW  ( PROGRAMOWANIE )", kTlo},
                            {.numer = towary::kBazaTowarow, .liczba = [] { return 0; }}) {
    formy::Wiersze w(this, {.x = 40, .y = 62, .krok = 30, .podpis = 180, .pole = 150});
    w.Pole("Label2", KV(Edit1), "NUMER REKORDU", {.maks = 5, .szerokosc = 70});
    w.Pole("Label3", KV(Edit2), "NAZWA TOWARU", {.maks = 18, .szerokosc = 220});
    w.Pole("Label4", KV(Edit3), "NUMER W BAZIE TOW.", {.maks = 3, .szerokosc = 50});
    // Seven VAT letters, A to G; the edit text is cleared below so none shows at first.
    w.Lista("Label5", KV(ComboBox2), "STAWKA", true, {"A", "B", "C", "D", "E", "F", "G"}, {.szerokosc = 60});
    w.Pole("Label6", KV(Edit4), "CENA", {.tekst = "00,00"});
    w.Pole("Label7", KV(Edit5), QString::fromUtf8("ILOŚĆ"), {.tekst = "00,000"});
    w.Pole("Label8", KV(Edit6), QString::fromUtf8("WARTOŚĆ"), {.tekst = "00,00", .wlaczone = false});
    formy::UstawKolorTekstu(w.OstatniPodpis(), clSilver);
    w.Pole("Label9", KV(Edit7), QString::fromUtf8("ILOŚĆ SPRZEDANA"), {.tekst = "00,000", .wlaczone = false});
    formy::UstawKolorTekstu(w.OstatniPodpis(), clSilver);
    // No letter is shown until one is chosen or loaded.
    ComboBox2->setEditText("");
    BitBtn2 = formy::Przycisk(this, "BitBtn2", {40, kTlo.height() - 44, 120, 28}, "PROGRAMUJ");
    // No statistics question: a number in use is overwritten at once.
    Programowanie({.numer = Edit1, .programuj = BitBtn2, .zPytaniem = false, .stanZKasy = true, .pustyToJeden = true});
}

// Each edit is bound to its member's VOLO field; price and quantity carry the texts "00,00" and
// "00,000".
formy::Wiazanie TForm51::Pola() const {
    return {{Edit2, PoleVolo(Czlon::Nazwa)},
            {Edit3, PoleVolo(Czlon::NumerWBazie)},
            {ComboBox2, PoleVolo(Czlon::Stawka)},
            {Edit4, PoleVolo(Czlon::Cena), "00,00"},
            {Edit5, PoleVolo(Czlon::Ilosc), "00,000"}};
}

// Value and quantity sold, which the register counts, are bound apart from the typed fields.
formy::Wiazanie TForm51::Statystyki() const {
    return {{Edit6, PoleVolo(Czlon::Wartosc), "00,00"}, {Edit7, PoleVolo(Czlon::IloscSprzedana), "00,000"}};
}

bazy::Odczyt TForm51::CzytajCicho(int n) { return towary::CzytajCicho(n); }

// Writing goes ahead only when StawkaDoWyslania accepts the STAWKA text.
bool TForm51::MoznaZapisac() { return towary::StawkaDoWyslania(ComboBox2->currentText()); }

// The next-record field is always sent empty, whether or not statistics are zeroed.
void TForm51::Uzupelnij(std::span<std::string> rekord, bool) const { rekord[PoleVolo(Czlon::Nastepny)] = ""; }

void TForm51::PrzyPokazaniu() {
    // Both bindings go back to their defaults, so no earlier record stays on screen.
    Pola().Domyslne();
    Statystyki().Domyslne();
}

void TForm51::Wczytany() {
    OknoProgramowaniaBazy::Wczytany();
    // After the base fills the edits, the number edit takes the number field of Rekord(4).
    Edit1->setText(formy::DoQt(towary::Rekord(4)[PoleVolo(Czlon::Numer)]));
}

// A free number clears the edits as on showing.
void TForm51::Wolny() { PrzyPokazaniu(); }
