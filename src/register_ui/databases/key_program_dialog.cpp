/*
 * Builds the shortcut-key program dialog that both key dialogs share. It has rows for the key
 * number, goods number, goods name, quantity and a two-way status. Edit2 and Edit3 are bound to
 * record fields 0 and 1; field 2, the status, is written and loaded by hand. Loading a key in use
 * fills the fields and looks up the goods name, while a free key or a finished write brings back
 * the defaults. TForm42 supplies the captions and the key count for models other than 7.
 */
#include "register_ui/databases/key_program_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/records.h"
#include "forms/controls.h"
#include "forms/focus.h"
#include "forms/rows.h"
#include "register_ui/databases/key_lookups.h"

formy::OknoGlobalne<TForm42> Form42;

namespace {
// The same text serves as the quantity edit's initial text and as the binding's default, so
// Domyslne restores it.
const QString kIloscDomyslna = QStringLiteral("01,000");
}

OknoProgramowaniaKlawiszy::OknoProgramowaniaKlawiszy(const Opis& opis)
    : OknoProgramowaniaBazy({opis.nazwa, "Baza klawiszy", "BAZA KLAWISZY ( PROGRAMOWANIE )", opis.tlo},
                            {.numer = 1, .liczba = opis.klawiszy}) {
    formy::Wiersze w(this, {.x = 40, .y = 64, .krok = 30, .podpis = 150, .pole = 90});
    w.Pole("Label2", KV(Edit1), "NUMER REKORDU", {.maks = 2, .szerokosc = 40});
    w.Pole("Label3", KV(Edit2), "NUMER PLU", {.maks = 5, .szerokosc = 60});
    w.Wartosc("Label4", KV(Label7), "NAZWA TOWARU", {.szerokosc = 200});
    w.Pole("Label5", KV(Edit3), "ILOŚĆ", {.maks = 9, .tekst = kIloscDomyslna});
    QRect m = w.Miejsce();
    m.setWidth(200);
    w.Dodaj("Label6", "STATUS", formy::Opcja(this, KV(RadioButton1), m, QString::fromUtf8(opis.status1)),
            {.szerokosc = 200});
    m = w.Miejsce();
    m.setWidth(200);
    RadioButton2 = formy::Opcja(this, KV(RadioButton2), m, QString::fromUtf8(opis.status0));
    RadioButton2->setChecked(true);
    w.Pomin();
    // y_ holds the row after the empty one skipped under RadioButton2, where a derived dialog can
    // add a control.
    y_ = w.Y();
    BitBtn2 = formy::Przycisk(this, "BitBtn2", {40, opis.tlo.height() - 44, 120, 28}, "PROGRAMUJ");
    // zPytaniem false means no question about zeroing statistics. Enter moves from Edit1 to Edit2
    // only when enterDalej is set.
    Programowanie({.numer = Edit1, .programuj = BitBtn2, .poEnter = opis.enterDalej ? Edit2 : nullptr,
                   .zPytaniem = false});
}

formy::Wiazanie OknoProgramowaniaKlawiszy::Pola() const { return {{Edit2, 0}, {Edit3, 1, kIloscDomyslna}}; }

void OknoProgramowaniaKlawiszy::Uzupelnij(std::span<std::string> rekord, bool) const {
    // The statistics flag is not used for keys; only the status goes into field 2, as "1" or "0".
    rekord[2] = RadioButton1->isChecked() ? "1" : "0";
}

void OknoProgramowaniaKlawiszy::SzukajNazwy() { Label7->setText(klawisze::NazwaTowaru(Edit2->text())); }

void OknoProgramowaniaKlawiszy::Wczytany() {
    const auto r = Rekord();
    Pola().ZRekordu(r);
    // A field 2 that is neither "1" nor "0" leaves the status choice as it was.
    if (r[2] == "1") RadioButton1->setChecked(true);
    if (r[2] == "0") RadioButton2->setChecked(true);
    SzukajNazwy();
}

void OknoProgramowaniaKlawiszy::Wolny() {
    Pola().Domyslne();
    Label7->setText("---");
    RadioButton2->setChecked(true);
}

void OknoProgramowaniaKlawiszy::PoZapisie() {
    // Fields always return to their defaults after a write; the last free-key search decides
    // whether the name and status are reset as well.
    Pola().Domyslne();
    switch (OstatnieSzukanie()) {
        case bazy::Szukanie::Wolny:
            Label7->setText("---");
            RadioButton2->setChecked(true);
            break;
        // Every key in use: key 1 is proposed; the goods name and the status stay until the
        // number is left.
        case bazy::Szukanie::Pelna:
        case bazy::Szukanie::Cisza: break;
    }
}

TForm42::TForm42()
    : OknoProgramowaniaKlawiszy({.nazwa = "Form42",
                                 .tlo = {440, 330},
                                 .status1 = "cała transakcja",
                                 .status0 = "nie cała transakcja",
                                 .klawiszy = [] { return ModelKasy.LiczbaKlawiszySkrotu; },
                                 .enterDalej = true}) {
    // Leaving the goods edit looks up the goods name.
    formy::PrzyWyjsciu(Edit2, [this] { SzukajNazwy(); });
    formy::PrzyEnter(Edit2, [this] { BitBtn2->setFocus(Qt::TabFocusReason); });
}
