#include "printer_ui/header_dialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

#include "forms/colours.h"
#include "forms/controls.h"
#include "forms/file_flows.h"
#include "forms/focus.h"
#include "forms/handlers.h"
#include "forms/max_length.h"
#include "forms/rows.h"
#include "forms/text_bridge.h"
#include "printer_ui/header_dialog_parts.h"
#include "velmira/printer_files.h"
#include "velmira/printer_records.h"
#include "velmira/printer_settings.h"
#include "velmira/status_bytes.h"

formy::OknoGlobalne<TForm4> Form4;

namespace {

constexpr std::uint32_t kKolorPola = 5836043;
constexpr int kGora = 64, kKrok = 27;
constexpr int kXSrodka = 22, kXLinii = 50, kXPogrubienia = 362, kXLicznika = 392;

// The box's colour around a white indicator, so the tick stays readable on every colour.
void KolorPola(QCheckBox* b, std::uint32_t kolor) {
    formy::UstawKolor(b, kolor);
    QPalette p = b->palette();
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    b->setPalette(p);
}

}  // namespace

TForm4::TForm4() : Dialog({"Form4", "Programowanie nagłówka", "PROGRAMOWANIE  NAGŁÓWKA", {470, 420}}) {
    GlifKolumny(this, "GlifWysrodkowania", {kXSrodka - 2, kGora - 26, 24, 22}, Glif::Wysrodkowanie);
    GlifKolumny(this, "GlifPogrubienia", {kXPogrubienia - 2, kGora - 26, 24, 22}, Glif::Pogrubienie);
    PolaLiniiNaglowka(this, {.xLinii = kXLinii, .szerokosc = 300, .xLicznika = kXLicznika, .gora = kGora, .krok = kKrok},
                      Edit, Licznik, Edit21, Label2);
    // Left column first, then the right one: the tab order follows the cycle of the focus marking.
    for (int k = 0; k < 10; ++k)
        formy::PoleWyboru(this, formy::Nazwa(CheckBox[2 * k + 1], formy::Nr("CheckBox", 2 * k + 2)),
                          {kXSrodka, kGora + k * kKrok, 22, 21}, "");
    for (int k = 0; k < 10; ++k)
        formy::PoleWyboru(this, formy::Nazwa(CheckBox[2 * k], formy::Nr("CheckBox", 2 * k + 1)),
                          {kXPogrubienia, kGora + k * kKrok, 22, 21}, "");

    formy::Przyciski(this, {20, 375},
                     {{KV(BitBtn1), "OK", [this] { BitBtn1Click(); }},
                      {KV(BitBtn4), "OTWÓRZ PLIK", [this] { BitBtn4Click(); }},
                      {KV(BitBtn5), "ZAPISZ PLIK", [this] { BitBtn5Click(); }},
                      {KV(BitBtn2), "ANULUJ", formy::FokusIZamknij(Edit[0])}});

    for (int k = 0; k < 10; ++k) formy::Obsluz(Edit[k], &QLineEdit::textChanged, [this, k] { EditChange(k); });
    for (int n = 1; n <= 20; ++n) {
        KolorPola(CheckBox[n - 1], kKolorPola);
        formy::PrzyWejsciu(CheckBox[n - 1], [this, n] { CheckBoxEnter(n); });
    }
}

void TForm4::Otworz(int dlugoscLinii) {
    for (QLineEdit* e : Edit) formy::OgraniczDlugosc(e, dlugoscLinii);
    DlugoscLinii = dlugoscLinii;
}

void TForm4::EditChange(int linia) {
    Licznik[linia]->setText(ZnakiLinii(Edit[linia]));
    LiczbaZnakow();
}

void TForm4::LiczbaZnakow() { Edit21->setText(ZnakiNaglowka(Edit)); }

// The box entered turns red and the one before it in the cycle CheckBox2, 4, ..., 20, 1, 3,
// ..., 19 navy; entering CheckBox2 turns both CheckBox19 and CheckBox20 navy.
void TForm4::CheckBoxEnter(int numer) {
    KolorPola(CheckBox[numer - 1], formy::clRed);
    const auto granatowy = [this](int n) { KolorPola(CheckBox[n - 1], formy::clNavy); };
    if (numer == 2) {
        granatowy(19);
        granatowy(20);
    } else if (numer == 1) {
        granatowy(20);
    } else {
        granatowy(numer - 2);
    }
}

void TForm4::ZbierzFormularz() {
    S_D_SETHDR& r = Rekord<S_D_SETHDR>;
    for (int k = 0; k < 10; ++k) {
        r.Linie[k] = formy::ZQt(Edit[k]->text());
        r.Wysrodkowanie[k] = CheckBox[2 * k + 1]->isChecked() ? 1 : 0;
        r.Pogrubienie[k] = CheckBox[2 * k]->isChecked() ? 1 : 0;
    }
    r.NumerKasy = "001";
    r.Kasjer = "SERWIS";
}

// Whole lines, also longer than the typing limit; the counts follow through the change handlers.
void TForm4::WypelnijFormularz() {
    const S_D_SETHDR& r = Rekord<S_D_SETHDR>;
    for (int k = 0; k < 10; ++k) {
        Edit[k]->setText(formy::DoQt(r.Linie[k]));
        CheckBox[2 * k + 1]->setChecked(r.Wysrodkowanie[k] != 0);
        CheckBox[2 * k]->setChecked(r.Pogrubienie[k] != 0);
    }
}

// The header command lays the lines out and shows its own length warnings; nothing is shown on
// success.
void TForm4::BitBtn1Click() {
    ZbierzFormularz();
    if (!SprawdzDrukarke()) return;
    VlmSetHeader(DlugoscLinii);
}

// The file holds the frame programming would send, laid out for 40-character lines.
void TForm4::BitBtn5Click() {
    ZbierzFormularz();
    const auto plik = formy::PlikDoZapisuW("NAGLOWEK", formy::Nadpisanie::BezPytania, this);
    if (!plik) return;
    const std::string tresc = FormatujNaglowek();
    if (!tresc.empty()) formy::ZapiszPlik(*plik, tresc);
}

// The form shows the record afterwards, also when the file could not be read.
void TForm4::BitBtn4Click() {
    const auto plik = formy::PlikDoOtwarciaZ("NAGLOWEK", this);
    if (!plik) return;
    WczytajNaglowek(*plik);
    WypelnijFormularz();
}

