/*
 * Builds the VAT-rate dialog, with a column of seven active-rate labels, a column of seven edits
 * for new rates, a legend, and a question asked before rates already held are sent again. Otworz
 * reads the register's rates into StawkiPTU and fills both columns from it. Programming converts
 * the edits into StawkiPTU in hundredths, sends them, and reads the rates back, so the labels show
 * only what the register reports. The file buttons load a STAWKI frame file into the edits through
 * StawkiPTU, or convert the edits and save them.
 */
#include "register_ui/register_vat_rates_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common_ui/vat_rate_parts.h"
#include "core/conversion.h"
#include "core/records.h"
#include "core/text.h"
#include "dbfiles/frame_files.h"
#include "dbfiles_ui/frame_file_save.h"
#include "forms/binding.h"
#include "forms/controls.h"
#include "forms/file_flows.h"
#include "forms/focus.h"
#include "forms/handlers.h"
#include "forms/question_box.h"
#include "forms/rows.h"
#include "velmira/db_catalogue.h"
#include "velmira/register_settings.h"
#include "velmira/status_bytes.h"

formy::OknoGlobalne<TForm21> Form21;

TForm21::TForm21() : Dialog({"Form21", "  Programowanie stawek PTU", "PROGRAMOWANIE STAWEK PTU", {470, 470}}) {
    formy::Etykieta(this, "Label9", 30, 52, "Aktywne stawki PTU");
    formy::Etykieta(this, "Label10", 210, 52, "Zmiana stawek PTU");
    formy::Wiersze w(this, {.x = 40, .y = 76, .krok = 27, .podpis = 70, .pole = 70});
    // Row i holds rate letter i, with labels named from Label22 and edits from Edit1, so row 0
    // gets Label22 and Edit1.
    for (int i = 0; i < 7; ++i) {
        Aktywne[i] = w.Wartosc(formy::Nr("Label", i + 2), formy::Nazwa(Aktywne[i], formy::Nr("Label", i + 22)),
                               formy::Litera("PTU ", i));
        Aktywne[i]->setText("-----");
        // Each edit sits at the same height as its active-rate label, so a new rate lines up with
        // the rate it replaces.
        Edit[i] = formy::Pole(this, formy::Nazwa(Edit[i], formy::Nr("Edit", i + 1)),
                              {220, Aktywne[i]->y(), 70, 21}, 5);
        Edit[i]->setText("00,00");
    }
    // The legend starts under the seventh row: 76 + 7 × 27 = 265, plus a 12-pixel gap, gives 277.
    const int y = 76 + 7 * 27 + 12;
    LegendaStawekPTU(this, {30, y});
    Label29 = formy::Etykieta(this, KV(Label29), 40, y + 82, "600 - ryczałt");
    Label30 = formy::Etykieta(this, KV(Label30), 40, y + 102, "5xx - ryczałt war. { xx - (1-99) - wartość w %}");
    // The lump-sum notes stay hidden unless Otworz finds an answering VOLO register.
    Label29->hide();
    Label30->hide();

    formy::Przyciski(this, {20, 420},
                     {{KV(BitBtn1), "PROGRAMUJ", [this] { BitBtn1Click(); }},
                      {KV(BitBtn5), "OTWÓRZ PLIK", [this] { BitBtn5Click(); }},
                      {KV(BitBtn6), "ZAPISZ PLIK", [this] { BitBtn6Click(); }},
                      {KV(BitBtn2), "ZAMKNIJ", formy::FokusIZamknij(Edit[0])}});
    // TAK runs Programuj, so confirmed rates are sent even when they equal the active ones.
    PytanieOPowtorzeniu(this, KV(GroupBox1), {"Label31", "BitBtn3", "BitBtn4"}, [this] { Programuj(); });
}

void TForm21::Otworz(bool kasaOdpowiada) {
    if (kasaOdpowiada && kv::baza::Volo(ModelKasy.TypKasy)) {
        Label29->show();
        Label30->show();
    }
    const bool odczytane = kasaOdpowiada && OdczytStawekPTU() == kv::WynikWymiany::Odpowiedz;
    PokazAktywne(odczytane);
    // The new rates start from the register's; without them, from the design's zeros.
    if (odczytane)
        formy::ZRekordu(Edit, StawkiPTU, 0);
    else
        for (QLineEdit* e : Edit) e->setText("00,00");
}

void TForm21::PokazAktywne(bool odczytane) { formy::ZRekorduLub(Aktywne, odczytane, StawkiPTU, 0, "-----"); }

void TForm21::StawkiDoWyslania() {
    // Read exactly, in hundredths: "2,10" is 210, never 209 through a binary fraction.
    S_K_PTU wyslane;
    for (int i = 0; i < 7; ++i)
        wyslane[i] = std::to_string(kv::Setne(KropkaNaPrzecinek(formy::WartoscKontrolki(Edit[i]))));
    StawkiPTU = wyslane;
}

void TForm21::Programuj() {
    StawkiDoWyslania();
    KasaSetPtu();
    // StawkiPTU now holds the rates as sent: only the register's own answer is shown as active.
    PokazAktywne(OdczytStawekPTU() == kv::WynikWymiany::Odpowiedz);
}

void TForm21::BitBtn1Click() {
    // When SprawdzKase fails, the click reads nothing and sends nothing.
    if (!SprawdzKase()) return;
    // The comparison needs the rates the register holds now; without them nothing is sent.
    if (OdczytStawekPTU() != kv::WynikWymiany::Odpowiedz) return PokazAktywne(false);
    PokazAktywne(true);
    // Behind the question nothing is programmed: TAK sends what the edits show when pressed.
    if (GroupBox1->isVisible()) return;
    // Edits equal to the rates just read raise the question instead of sending.
    if (formy::Rowne(Edit, StawkiPTU, 0)) return GroupBox1->Pokaz();
    Programuj();
}

void TForm21::BitBtn5Click() {
    const auto plik = formy::PlikDoOtwarciaZ("STAWKI", this);
    // The edits change only when a file was chosen and loaded; a cancelled choice or a failed load
    // leaves them as typed.
    if (plik && WczytaniePlikuStawek(*plik)) formy::ZRekordu(Edit, StawkiPTU, 0);
}

void TForm21::BitBtn6Click() {
    // The edits take the same conversion as for programming, so StawkiPTU holds the typed rates
    // before the save.
    StawkiDoWyslania();
    ZapiszPlikStawek(this);
}
