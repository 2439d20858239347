#include "printer_ui/vat_rates_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common_ui/vat_rate_parts.h"
#include "core/cp1250.h"
#include "core/exchange_result.h"
#include "core/notify.h"
#include "core/printer_identity.h"
#include "core/records.h"
#include "forms/binding.h"
#include "forms/controls.h"
#include "forms/file_flows.h"
#include "forms/focus.h"
#include "forms/handlers.h"
#include "forms/question_box.h"
#include "forms/rows.h"
#include "korvan/queries.h"
#include "korvan/records.h"
#include "korvan/settings_commands.h"
#include "printer_ui/route.h"
#include "velmira/printer_files.h"
#include "velmira/printer_queries.h"
#include "velmira/printer_settings.h"

formy::OknoGlobalne<TForm6> Form6;

namespace {

const QString kBezStawki = QStringLiteral("00,00");
const std::string kBrakStawek = "Nie odczytano stawek PTU z drukarki."_w;
const std::string kBrakStawekSposob =
    "Stawki nie zostały zaprogramowane. Wybierz „Programowanie stawek PTU” ponownie, gdy drukarka odpowiada."_w;

}  // namespace

TForm6::TForm6() : Dialog({"Form6", "  Programowanie stawek PTU", "PROGRAMOWANIE STAWEK PTU", {500, 420}}) {
    formy::Wiersze w(this, {.x = 150, .y = 60, .krok = 27, .podpis = 80, .pole = 70});
    for (int i = 0; i < 7; ++i)
        Edit[i] = w.Pole(formy::Nr("Label", i + 2), formy::Nazwa(Edit[i], formy::Nr("Edit", i + 1)),
                         formy::Litera("PTU ", i), {.maks = 5, .tekst = "00,00"});
    LegendaStawekPTU(this, {110, w.Y() + 8}, /*podkreslonyNaglowek*/ true);

    formy::Przyciski(this, {16, 370},
                     {{KV(BitBtn1), "OK", [this] { BitBtn1Click(); }},
                      {KV(BitBtn3), "OTWÓRZ PLIK", [this] { BitBtn3Click(); }},
                      {KV(BitBtn5), "ZAPISZ PLIK", [this] { BitBtn5Click(); }},
                      {KV(BitBtn2), "ANULUJ", formy::FokusIZamknij(Edit[0])}});
    PytanieOPowtorzeniu(this, KV(GroupBox1), {"Label10", "BitBtn6", "BitBtn7"}, [this] { BitBtn6Click(); });
}

void TForm6::Otworz(ZOkna okno, bool drukarkaOdpowiada) {
    using kv::WynikWymiany;
    stawkiOtwarcia_.reset();
    zrodloKorvan_ = false;
    if (okno == ZOkna::Velmira) {
        if (drukarkaOdpowiada && OdczytajInformacjeDrukarki() == WynikWymiany::Odpowiedz) {
            stawkiOtwarcia_.emplace();
            for (std::size_t i = 0; i < 7; ++i) (*stawkiOtwarcia_)[i] = StatusUrzadzenia[13 + i];
            return formy::ZRekordu(Edit, *stawkiOtwarcia_, 0);
        }
    } else if (DfOdczytSfsk() == WynikWymiany::Odpowiedz) {
        zrodloKorvan_ = true;
        return formy::ZRekordu(Edit, StatusFiskalnyDf, 4);
    } else if (TrybOfflineKORVAN()) {
        return;  // the rates being prepared for a file stay
    }
    // No rates of this printer: none of an earlier read either.
    for (QLineEdit* e : Edit) e->setText(kBezStawki);
}

void TForm6::StawkiVelmira() {
    auto& stawki = Rekord<S_D_SETPTU>;
    formy::DoRekordu(Edit, stawki, 0);
    stawki.NumerKasy() = "001";
    stawki.Kasjer() = "SERWIS";
}

void TForm6::BitBtn1Click() {
    // Behind the question nothing is programmed: OK only reads the rates again, and TAK sends
    // what the edits show when it is pressed.
    if (GroupBox1->isVisible()) {
        if (CzyProtokolKORVAN()) DfOdczytSfsk();
        return;
    }
    NaTrasie(
        [this] {
            // The printer's rates are read again at every OK; without them (told) there is
            // nothing to compare with, and nothing is sent.
            if (DfOdczytSfsk() != kv::WynikWymiany::Odpowiedz) return;
            // Edits that neither the opening read nor a loaded file filled hold no rates of
            // this printer: nothing is sent, whatever the printer holds now.
            if (!zrodloKorvan_) return PokazBlad(kBrakStawek, kBrakStawekSposob);
            if (formy::Rowne(Edit, StatusFiskalnyDf, 4)) return GroupBox1->Pokaz();
            formy::DoRekordu(Edit, StatusFiskalnyDf, 4);
            std::string ramka;
            DfVatSet(1, ramka);
        },
        [this] {
            // Compared with the rates read when this showing opened, and only with them.
            if (!stawkiOtwarcia_) return PokazBlad(kBrakStawek, kBrakStawekSposob);
            if (formy::Rowne(Edit, *stawkiOtwarcia_, 0)) return GroupBox1->Pokaz();
            StawkiVelmira();
            VlmSetPtu();
        });
}

void TForm6::BitBtn6Click() {
    if (CzyProtokolKORVAN()) {
        formy::DoRekordu(Edit, StatusFiskalnyDf, 4);
        std::string ramka;
        DfVatSet(1, ramka);
    } else {
        StawkiVelmira();
        VlmSetPtu();
    }
}

void TForm6::BitBtn3Click() {
    const auto plik = formy::PlikDoOtwarciaZ("STAWKI", this);
    if (!plik) return PokazBlad("Błąd odczytu z pliku."_w, "");
    // A file that cannot be read leaves the edits as they were.
    if (CzyPlikiKORVAN()) {
        if (DfVatSetFromFile(*plik)) {
            zrodloKorvan_ = true;
            formy::ZRekordu(Edit, StatusFiskalnyDf, 4);
        }
    } else if (WczytajStawkiPTU(*plik)) {
        formy::ZRekordu(Edit, Rekord<S_D_SETPTU>, 0);
    }
}

void TForm6::BitBtn5Click() {
    const auto plik = formy::PlikDoZapisuW("STAWKI", formy::Nadpisanie::BezPytania, this);
    if (!plik) return;
    if (CzyPlikiKORVAN()) {
        formy::DoRekordu(Edit, StatusFiskalnyDf, 4);
        DfVatSetDoPliku(*plik);
        return;
    }
    StawkiVelmira();
    // An empty text is a refused rate (already told): the file stays as it was.
    const std::string tresc = RozkazStawekPTU();
    if (!tresc.empty()) formy::ZapiszPlik(*plik, tresc);
}
