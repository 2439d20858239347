/*
 * Holds what the VOLO goods read and delete windows share, and builds the read window. Etykiety
 * lays out eight value labels, Mapa pairs each with a goods member's fields, and CzytajZ reads a
 * record with the register's errors shown. Each read fills the labels from towary::Rekord and
 * moves the number edit on to the record's next number. When the next number is "0", it wraps to
 * the first record.
 */
#include "register_ui/databases/volo_goods_read_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/port.h"
#include "core/records.h"
#include "forms/controls.h"
#include "forms/rows.h"
#include "forms/text_bridge.h"
#include "register_ui/databases/goods_members.h"
#include "velmira/answer_readers.h"
#include "velmira/db_record_io.h"
#include "velmira/status_bytes.h"

formy::OknoGlobalne<TForm52> Form52;

using towary::Czlon;

namespace {
constexpr QSize kTlo{480, 400};
}

void OknoTowaruVolo::Etykiety(QWidget* rodzic, QLabel* (&l)[8]) {
    formy::Wiersze w(rodzic, {.x = 40, .y = 100, .krok = 28, .podpis = 180, .pole = 220});
    l[0] = w.Wartosc("Label3", "Label12", "NAZWA TOWARU");
    l[1] = w.Wartosc("Label4", "Label13", "NUMER W BAZIE TOW.");
    l[2] = w.Wartosc("Label5", "Label14", "STAWKA");
    l[3] = w.Wartosc("Label6", "Label15", "CENA");
    l[4] = w.Wartosc("Label7", "Label16", QString::fromUtf8("ILOŚĆ"));
    l[5] = w.Wartosc("Label8", "Label17", QString::fromUtf8("WARTOŚĆ"));
    l[6] = w.Wartosc("Label9", "Label18", QString::fromUtf8("ILOŚĆ SPRZEDANA"));
    l[7] = w.Wartosc("Label10", "Label22", "NUMER REKORDU");
}

// Pairs label i with member i of the list below, so the order must match Etykiety: label 7
// (Label22) holds the number.
bazy::MapaEtykiet OknoTowaruVolo::Mapa(QLabel* const (&l)[8]) {
    bazy::MapaEtykiet m;
    const Czlon czlony[8] = {Czlon::Nazwa, Czlon::NumerWBazie,    Czlon::Stawka, Czlon::Cena,
                             Czlon::Ilosc, Czlon::Wartosc, Czlon::IloscSprzedana, Czlon::Numer};
    for (int i = 0; i < 8; ++i) m.Dodaj({l[i], towary::PolaModeli(czlony[i])});
    return m;
}

std::int32_t OknoTowaruVolo::CzytajZ(int n, QWidget* poBledzie) {
    const std::int32_t w = OdczytRekorduTowaru(true, n, ModelKasy.TypKasy);
    // Any nonzero result counts as a failure: the labels are cleared so no stale record shows.
    if (w != 0) {
        OknoNumeruBazy::Etykiety().Resetuj();
        poBledzie->setFocus(Qt::OtherFocusReason);
    }
    return w;
}

// Deletes the number the read record carries, not the typed one. If the number member reads "12",
// 12 is used whatever n is; text that does not parse as an integer falls back to n.
int OknoTowaruVolo::NumerDoKasowania(int n) {
    bool ok = false;
    const int v = formy::DoQt(towary::Wartosc(Czlon::Numer)).toInt(&ok);
    return ok ? v : n;
}

bool OknoTowaruVolo::PierwszyDoNumeru() {
    // Anything but Jest leaves the number edit unchanged and returns false.
    if (towary::CzytajCicho(0) != bazy::Odczyt::Jest) return false;
    Opis().numer->setText(formy::DoQt(towary::Wartosc(Czlon::Numer)));
    return true;
}

TForm52::TForm52()
    : OknoTowaruVolo({"Form52", "", "BAZA TOWARÓW  ( ODCZYT )", kTlo},
                     {.numer = towary::kBazaTowarow, .liczba = [] { return 0; }}) {
    formy::Wiersze w(this, {.x = 40, .y = 62, .krok = 28, .podpis = 180, .pole = 220});
    w.Pole("Label2", KV(Edit1), "NUMER REKORDU", {.maks = 5, .tekst = "1", .szerokosc = 70});
    QLabel* l[8];
    Etykiety(this, l);
    Label12 = l[0], Label13 = l[1], Label14 = l[2], Label15 = l[3], Label16 = l[4], Label17 = l[5], Label18 = l[6];
    Label22 = l[7];
    BitBtn2 = formy::Przycisk(this, "BitBtn2", {40, kTlo.height() - 44, 120, 28}, "CZYTAJ");
    // The label map is built here and handed to the base, which fills it on each read.
    Numer({.numer = Edit1, .czytaj = BitBtn2, .etykiety = Mapa(l), .polityka = towary::kBezKasyNicSieNieDzieje});
}

// A failed read puts focus back on the number edit.
std::int32_t TForm52::Czytaj(int n) { return CzytajZ(n, Edit1); }

void TForm52::FormShow() {
    // The labels keep what the last read showed; the focus stays where it is.
    if (SprawdzKase()) PierwszyDoNumeru();
}

void TForm52::Przeczytany(int) {
    OknoNumeruBazy::Etykiety().Pokaz(towary::Rekord());
    const std::string nastepny = towary::Wartosc(Czlon::Nastepny);
    // A next number of "0" follows the last record, so the walk restarts at the first record's
    // number.
    if (nastepny == "0")
        PierwszyDoNumeru();
    else
        Edit1->setText(formy::DoQt(nastepny));
    Edit1->setFocus(Qt::OtherFocusReason);
}
