#include "printer_ui/korvan_header_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <string>

#include "core/cp1250.h"
#include "core/notify.h"
#include "forms/colours.h"
#include "forms/controls.h"
#include "forms/file_flows.h"
#include "forms/focus.h"
#include "forms/handlers.h"
#include "forms/rows.h"
#include "forms/text_bridge.h"
#include "korvan/header_commands.h"
#include "printer_ui/header_dialog_parts.h"

TForm4_df* Form4_df = nullptr;

namespace {

constexpr int kGora = 64, kKrok = 27;
constexpr int kXLinii = 20, kXAtrybutow = 342, kKrokAtrybutow = 28, kXLicznika = 516;
constexpr int kMaksDlugiej = 20;  // a bold or wide line
constexpr int kMaksAtrybutow = 3;
constexpr int kB = 0, kW = 5;     // columns of the attributes that widen a line

const std::string kKomunikatDlugosci = "Maksymalna długość pogrubionej/poszerzonej linii to 20 znaków"_w;

// Text colour of a line: red, or the window text colour.
void KolorLinii(QLineEdit* e, bool czerwony) {
    QPalette p = e->palette();
    p.setColor(QPalette::Text, czerwony ? formy::KolorVcl(formy::clRed) : QApplication::palette(e).color(QPalette::Text));
    e->setPalette(p);
}

}  // namespace

TForm4_df::TForm4_df() : Dialog({"Form4_df", "Programowanie nagłówka", "PROGRAMOWANIE  NAGŁÓWKA", {580, 430}}) {
    const Glif glify[6] = {Glif::Pogrubienie, Glif::Wysrodkowanie, Glif::Wysokie,
                           Glif::Kursywa,     Glif::Podkreslenie,  Glif::Szerokie};
    for (int a = 0; a < 6; ++a)
        GlifKolumny(this, formy::Nr("Glif", a + 1), {kXAtrybutow + a * kKrokAtrybutow - 2, kGora - 28, 24, 25}, glify[a]);
    PolaLiniiNaglowka(this, {.xLinii = kXLinii, .szerokosc = 310, .xLicznika = kXLicznika, .gora = kGora, .krok = kKrok},
                      Edit, Licznik, Edit21, Label2);
    for (int k = 0; k < 10; ++k)
        for (int a = 0; a < 6; ++a)
            formy::PoleWyboru(this, formy::Nazwa(CheckBox[a * 10 + k], formy::Nr("CheckBox", a * 10 + k + 1)),
                              {kXAtrybutow + a * kKrokAtrybutow, kGora + k * kKrok + 1, 20, 20}, "");

    formy::Przyciski(this, {20, 385},
                     {{KV(BitBtn1), "OK", [this] { BitBtn1Click(); }},
                      {KV(BitBtn4), "OTWÓRZ PLIK", [this] { BitBtn4Click(); }},
                      {KV(BitBtn5), "ZAPISZ PLIK", [this] { BitBtn5Click(); }},
                      {KV(Button1), "WYCZYŚĆ", [this] { ClrForm(); }},
                      {KV(BitBtn2), "ANULUJ", formy::FokusIZamknij(Edit[0])}});

    for (int k = 0; k < 10; ++k) {
        const int n = k + 1;
        formy::Obsluz(Edit[k], &QLineEdit::textChanged, [this, k] { EditChange(k); });
        formy::PrzyWyjsciu(Edit[k], [this, n] { LiczbaZnakowSpr(n, true); });
        for (QCheckBox* b : {CheckBox[kB * 10 + k], CheckBox[kW * 10 + k]}) {
            // The mark follows every change of the box, also the program's; the person's choice,
            // by the mouse or by Space, also tells an over-long line.
            formy::Obsluz(b, &QCheckBox::toggled, [this, n] { LiczbaZnakowSpr(n, false); });
            formy::PoWyborze(b, [this, n] { LiczbaZnakowSpr(n, true); });
        }
    }
}

void TForm4_df::FormShow() { ClrForm(); }

void TForm4_df::ClrForm() {
    for (QCheckBox* b : CheckBox) b->setChecked(false);
    for (QLineEdit* e : Edit) e->clear();
}

void TForm4_df::EditChange(int linia) {
    Licznik[linia]->setText(ZnakiLinii(Edit[linia]));
    LiczbaZnakow();
    LiczbaZnakowSpr(linia + 1, false);
}

void TForm4_df::LiczbaZnakow() { Edit21->setText(ZnakiNaglowka(Edit)); }

void TForm4_df::LiczbaZnakowSpr(int n, bool komunikat) {
    const int k = n - 1;
    const bool zaDluga = formy::ZQt(Edit[k]->text()).size() > std::size_t(kMaksDlugiej) &&
                         (CheckBox[kB * 10 + k]->isChecked() || CheckBox[kW * 10 + k]->isChecked());
    KolorLinii(Edit[k], zaDluga);
    ZaDluga[k] = zaDluga;
    if (zaDluga && komunikat) PokazBlad(kKomunikatDlugosci, "");
}

// The marks are brought up to date first (silently), so a box changed in any way is judged by
// what the lines hold now.
bool TForm4_df::CzySaBledy() {
    for (int n = 1; n <= 10; ++n) LiczbaZnakowSpr(n, false);
    std::string tekst;
    for (bool z : ZaDluga)
        if (z) {
            tekst += kKomunikatDlugosci + "\r\n";
            break;
        }
    for (int k = 0; k < 10; ++k) {
        int zaznaczone = 0;
        for (int a = 0; a < 6; ++a) zaznaczone += CheckBox[a * 10 + k]->isChecked() ? 1 : 0;
        if (zaznaczone > kMaksAtrybutow)
            tekst += "Maksymalna ilość znaków formatujących w linii to 3 znaki"_w + " (linia " + std::to_string(k + 1) +
                     ")\r\n";
    }
    if (tekst.empty()) return false;
    PokazBlad("Błąd"_w, tekst);
    return true;
}

S_D_KRATO_DF_HDRSET TForm4_df::ZbierzFormularz() const {
    S_D_KRATO_DF_HDRSET r;
    DfHdrClear(r);
    FlagiNaglowka flagi{};
    for (int k = 0; k < 10; ++k) {
        r.Linie[k] = formy::ZQt(Edit[k]->text());
        for (int a = 0; a < 6; ++a) flagi[a][k] = CheckBox[a * 10 + k]->isChecked() ? 1 : 0;
    }
    UstawFlagiRekordu(r, flagi);
    return r;
}

// Boxes first, then the lines; the counts and marks follow without messages.
void TForm4_df::UstawFormularz(const S_D_KRATO_DF_HDRSET& naglowek) {
    const FlagiNaglowka flagi = FlagiRekordu(naglowek);
    for (int a = 0; a < 6; ++a)
        for (int k = 0; k < 10; ++k) CheckBox[a * 10 + k]->setChecked(flagi[a][k] == 1);
    for (int k = 0; k < 10; ++k) Edit[k]->setText(formy::DoQt(naglowek.Linie[k]));
    for (int n = 1; n <= 10; ++n) LiczbaZnakowSpr(n, false);
    LiczbaZnakow();
}

// Recoded into the printer's code page on the way; nothing is shown on success.
void TForm4_df::BitBtn1Click() {
    const S_D_KRATO_DF_HDRSET r = ZbierzFormularz();
    if (CzySaBledy()) return;
    DfHdrSet(r, "drukarka");
}

// The file holds the "hdrset" frame with the lines in Windows-1250.
void TForm4_df::BitBtn5Click() {
    const S_D_KRATO_DF_HDRSET r = ZbierzFormularz();
    if (CzySaBledy()) return;
    const auto plik = formy::PlikDoZapisuW("NAGLOWEK", formy::Nadpisanie::BezPytania, this);
    if (!plik) return;
    DfHdrSet(r, "plik" + *plik);
}

// A file that cannot be read leaves the record empty, and so the form.
void TForm4_df::BitBtn4Click() {
    S_D_KRATO_DF_HDRSET r;
    DfHdrClear(r);
    const auto plik = formy::PlikDoOtwarciaZ("NAGLOWEK", this);
    if (!plik) return;
    DfHdrGet(r, "plik" + *plik);
    UstawFormularz(r);
}

