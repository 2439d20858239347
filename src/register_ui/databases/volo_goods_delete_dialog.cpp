/*
 * Builds the VOLO goods delete window: a number edit and a read button, with the record's labels
 * placed inside the delete question box rather than on the dialog. A read fills the labels and
 * puts the record's own number back in the edit. After a delete the labels are reset, and the
 * first record's number is proposed when the pause check allows.
 */
#include "register_ui/databases/volo_goods_delete_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "forms/controls.h"
#include "forms/question_box.h"
#include "forms/rows.h"
#include "forms/text_bridge.h"
#include "register_ui/databases/goods_members.h"
#include "velmira/status_bytes.h"

formy::OknoGlobalne<TForm53> Form53;

using towary::Czlon;

namespace {
constexpr QSize kTlo{480, 400};
}

TForm53::TForm53()
    : OknoTowaruVolo({"Form53", "", "BAZA TOWARÓW  ( KASOWANIE )", kTlo},
                     {.numer = towary::kBazaTowarow, .liczba = [] { return 0; }}) {
    formy::Wiersze w(this, {.x = 40, .y = 62, .krok = 28, .podpis = 180, .pole = 220});
    w.Pole("Label2", KV(Edit1), "NUMER REKORDU", {.maks = 5, .tekst = "1", .szerokosc = 70});
    BitBtn2 = formy::Przycisk(this, "BitBtn2", {40, kTlo.height() - 44, 120, 28}, "CZYTAJ");
    Numer(towary::OpisKasowania(Edit1, BitBtn2, kTlo));
    // The record is shown in the box, which covers the dialog while it asks.
    QLabel* l[8];
    // The labels are parented to the question box, so they show while it asks.
    Etykiety(PytanieKasowania(), l);
    Label12 = l[0], Label13 = l[1], Label14 = l[2], Label15 = l[3], Label16 = l[4], Label17 = l[5], Label18 = l[6];
    Label22 = l[7];
    // The base's label map is set from the same labels, so reads fill the box's labels.
    OknoNumeruBazy::Etykiety() = Mapa(l);
}

// A failed read resets the labels and focuses BitBtn1.
std::int32_t TForm53::Czytaj(int n) { return CzytajZ(n, BitBtn1); }

void TForm53::FormShow() {
    // The number edit gets focus only when the register checks out and record 0 gives a first
    // number.
    if (SprawdzKase() && PierwszyDoNumeru()) Edit1->setFocus(Qt::OtherFocusReason);
}

void TForm53::Przeczytany(int) {
    OknoNumeruBazy::Etykiety().Pokaz(towary::Rekord());
    // The edit takes the number the record carries, which NumerDoKasowania then deletes.
    Edit1->setText(formy::DoQt(towary::Wartosc(Czlon::Numer)));
}

void TForm53::PoKasowaniu() {
    // The first record is proposed again only when PauzaPoKasowaniu returns true.
    if (towary::PauzaPoKasowaniu()) PierwszyDoNumeru();
    OknoNumeruBazy::Etykiety().Resetuj();
    Edit1->setFocus(Qt::OtherFocusReason);
}
