#include "dbfiles_ui/database_save_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <memory>
#include <string>

#include "core/records.h"
#include "dbfiles/database_save.h"
#include "forms/file_flows.h"
#include "forms/focus.h"
#include "forms/handlers.h"
#include "forms/rows.h"
#include "forms/text_bridge.h"
#include "velmira/db_catalogue.h"
#include "velmira/register_info.h"
#include "velmira/status_bytes.h"

formy::OknoGlobalne<TForm55> Form55;

TForm55::TForm55() : DialogPracy({"Form55", "Zapis Bazy do Pliku", "ZAPIS BAZY DO PLIKU", {420, 210}}) {
    formy::Wiersze w(this, {.x = 90, .y = 58, .podpis = 150, .pole = 70});
    w.Pole(KV(Label2), KV(Edit1), "Ostatni rekord : ", {.maks = 5});
    Pasek(100, KV(Label3));
    PrzyciskiStartStop(160, [this] { Start(); }, {.zerujPasek = true});
    formy::PrzyKliknieciu(Label2, [this] { Start(); });
    Blokuj({Label2});
}

void TForm55::Otworz(kv::baza::Baza baza, bool kasaOdpowiada) {
    using kv::baza::Baza;
    RodzajBazy = kv::baza::Numer(baza);
    const std::uint8_t model = ModelKasy.TypKasy;
    if (baza == Baza::Towary && !kv::baza::Volo(model)) {
        // The goods count may be changed before the save. Only a count the register sent now is
        // proposed: without one the field is left empty, and the save starts once one is typed.
        const bool odczytana = kasaOdpowiada && OdczytajInformacjeKasy() == kv::WynikWymiany::Odpowiedz;
        Edit1->setText(odczytana ? formy::DoQt(StatusKasy.LiczbaTowarowKasy()) : QString());
        Edit1->setEnabled(true);
        return;
    }
    if (!kasaOdpowiada) return;
    // The records the database has on the model (the discount item's: those the model has).
    const int liczba = baza == Baza::Rabaty ? kv::baza::LiczbaSlotow(kv::baza::kRabaty, model)
                                            : kv::baza::LiczbaSlotow(baza, model);
    Edit1->setText(QString::number(liczba));
    // Model 4 presets its goods count and leaves the field as enabled or disabled as it was.
    if (baza != Baza::Towary) Edit1->setEnabled(false);
}

void TForm55::FormShow() { Label3->hide(); }

void TForm55::Start() {
    if (!MoznaZaczac() || !SprawdzKase()) return;
    Label3->hide();
    const auto plik = formy::PlikDoZapisuW("BAZY", formy::Nadpisanie::Zapytaj, this);
    if (!plik) return;  // cancelled, or the existing file is to stay
    NazwaPliku = *plik;
    const std::uint8_t rodzaj = RodzajBazy;
    if (!kv::baza::MaPlik(rodzaj)) return;
    LiczbaRekordow = formy::Calkowita(Edit1);
    Postep().Maksimum(LiczbaRekordow);
    // A stop keeps the lines written so far under the chosen name, which then looks complete:
    // how much it holds is told once the dialog has closed.
    auto zapisane = std::make_shared<int>(-1);
    Uruchom(
        [this, rodzaj, plik = NazwaPliku, liczba = LiczbaRekordow, zapisane] {
            return WatekZapisuBazy(rodzaj, plik, liczba, Postep(), kv::BezPostepu(), zapisane.get());
        },
        [this, zapisane, liczba = LiczbaRekordow](WynikPracy w) {
            if (w == WynikPracy::Przerwana && *zapisane >= 0) PowiedzPoZamknieciu(KomunikatPrzerwanegoZapisu(*zapisane, liczba));
        });
}
