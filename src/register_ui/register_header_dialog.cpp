#include "register_ui/register_header_dialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common_ui/header_icons.h"
#include "core/records.h"
#include "dbfiles/frame_files.h"
#include "dbfiles_ui/frame_file_save.h"
#include "forms/controls.h"
#include "forms/file_flows.h"
#include "forms/focus.h"
#include "forms/handlers.h"
#include "forms/max_length.h"
#include "forms/rows.h"
#include "forms/text_bridge.h"
#include "velmira/db_catalogue.h"
#include "velmira/register_header.h"
#include "velmira/status_bytes.h"

formy::OknoGlobalne<TForm20> Form20;

namespace {

constexpr int kWiersz0 = 84, kKrok = 30;
constexpr int kKolumnaPogrubienia = 398, kKolumnaCentrowania = 436;

using kv::baza::NaglowekCentrowany;
using kv::baza::NaglowekZAtrybutami;

}  // namespace

TForm20::TForm20() : Dialog({"Form20", "  Programowanie nagłówka", "PROGRAMOWANIE NAGŁÓWKA", {480, 300}}) {
    for (int i = 0; i < 5; ++i)
        formy::Etykieta(this, formy::Nr("Label", i + 2), 24, kWiersz0 + i * kKrok + 3, QString::number(i + 1));
    UtworzLinieNaglowka(this, {44, kWiersz0, kKrok, kKolumnaPogrubienia, kKolumnaCentrowania, Edit, CheckBox, Image2, Image3});
    auto p = formy::Przyciski(this, {24, 250},
                              {{KV(BitBtn1), "PROGRAMUJ", [this] { BitBtn1Click(); }},
                               {KV(BitBtn3), "OTWÓRZ PLIK", [this] { BitBtn3Click(); }},
                               {KV(BitBtn4), "ZAPISZ PLIK", [this] { BitBtn4Click(); }},
                               {KV(BitBtn2), "ZAMKNIJ", formy::FokusIZamknij(Edit[0])}});
}

void TForm20::Otworz(bool kasaOdpowiada) {
    // What the model allows is set at every opening, so a register of another model never
    // finds the marks or limits of the one before. Models without a header file layout (4 and
    // unrecognised registers) get no file buttons: their files would be empty.
    const int typ = ModelKasy.TypKasy;
    for (QLineEdit* e : Edit) formy::OgraniczDlugosc(e, kv::baza::DlugoscLiniiNaglowka(typ));
    for (int i = 0; i < 5; ++i) {
        CheckBox[i]->setEnabled(NaglowekZAtrybutami(typ));
        CheckBox[i + 5]->setEnabled(NaglowekCentrowany(typ));
    }
    BitBtn3->setEnabled(kv::baza::MaPlikNaglowka(typ));
    BitBtn4->setEnabled(kv::baza::MaPlikNaglowka(typ));
    if (kasaOdpowiada && OdczytajNaglowekKasy() == kv::WynikWymiany::Odpowiedz) return ZRekordu();
    // Nothing read now: the lines of an earlier reading, perhaps of another register, would be
    // shown as this one's and programmed back by PROGRAMUJ.
    for (int i = 0; i < 5; ++i) {
        Edit[i]->clear();
        CheckBox[i]->setChecked(false);
    }
}

void TForm20::DoRekordu() {
    S_K_HDR& h = Rekord<S_K_HDR>;
    for (int i = 0; i < 5; ++i) {
        h.Linia[i] = formy::ZQt(Edit[i]->text());
        h.Pogrubienie[i] = CheckBox[i]->isChecked() ? 1 : 0;
        h.Centrowanie[i] = CheckBox[i + 5]->isChecked() ? 1 : 0;
    }
}

void TForm20::ZRekordu() {
    // The bold marks follow the record both ways; the centring marks are the person's own.
    const S_K_HDR& h = Rekord<S_K_HDR>;
    for (int i = 0; i < 5; ++i) {
        Edit[i]->setText(formy::DoQt(h.Linia[i]));
        CheckBox[i]->setChecked(h.Pogrubienie[i] != 0);
    }
}

void TForm20::BitBtn1Click() {
    if (!SprawdzKase()) return;
    DoRekordu();
    const int typ = ModelKasy.TypKasy;
    if (NaglowekCentrowany(typ))
        KasaSetHeader();
    else if (NaglowekZAtrybutami(typ))
        KasaSetHeaderAttr();
    else if (kv::baza::Volo(typ))
        KasaSetHeaderVolo();
}

void TForm20::BitBtn3Click() {
    const auto plik = formy::PlikDoOtwarciaZ("NAGLOWEK", this);
    if (plik && WczytaniePlikuNaglowka(*plik)) ZRekordu();
}

void TForm20::BitBtn4Click() {
    DoRekordu();
    ZapiszPlikNaglowka(this);
}
