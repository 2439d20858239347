#include "dbfiles_ui/database_save_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <string>

#include "core/records.h"
#include "dbfiles/database_save.h"
#include "forms/file_flows.h"
#include "forms/focus.h"
#include "forms/handlers.h"
#include "forms/rows.h"
#include "forms/text_bridge.h"
#include "velmira/register_info.h"
#include "velmira/status_bytes.h"

formy::OknoGlobalne<TForm55> Form55;

std::uint8_t RodzajBazyPozycji(BazaDoZapisu baza) {
    static constexpr std::uint8_t kRodzaj[] = {5, 2, 2, 4, 0, 3, 1, 7};
    return kRodzaj[static_cast<int>(baza)];
}

TForm55::TForm55() : DialogPracy({"Form55", "Zapis Bazy do Pliku", "ZAPIS BAZY DO PLIKU", {420, 210}}) {
    formy::Wiersze w(this, {.x = 90, .y = 58, .podpis = 150, .pole = 70});
    w.Pole(KV(Label2), KV(Edit1), "Ostatni rekord : ", {.maks = 5});
    Pasek(100, KV(Label3));
    PrzyciskiStartStop(160, [this] { Start(); }, {.zerujPasek = true});
    formy::PrzyKliknieciu(Label2, [this] { Start(); });
    Blokuj({Label2});
}

void TForm55::Otworz(BazaDoZapisu baza, bool kasaOdpowiada) {
    RodzajBazy = RodzajBazyPozycji(baza);
    if (!kasaOdpowiada) return;
    const std::uint8_t model = ModelKasy.TypKasy;
    const bool lirso2 = model >= 5 && model <= 7;
    std::string liczba;
    switch (baza) {
        case BazaDoZapisu::Towary:
            // The goods count may be changed before the save; model 4 presets its 255 and leaves
            // the field as enabled or disabled as it was.
            if (model == 4) {
                Edit1->setText(QString("255"));
                return;
            }
            OdczytajInformacjeKasy();
            Edit1->setText(formy::DoQt(StatusKasy.LiczbaTowarowKasy()));
            Edit1->setEnabled(true);
            return;
        case BazaDoZapisu::Kasjerzy: liczba = "8"; break;
        case BazaDoZapisu::Kierowcy: liczba = "16"; break;
        case BazaDoZapisu::Rabaty: liczba = model == 4 ? "16" : "8"; break;
        case BazaDoZapisu::Opakowania: liczba = "15"; break;
        case BazaDoZapisu::FormyPlatnosci: liczba = lirso2 ? "8" : "4"; break;
        case BazaDoZapisu::Klawisze: liczba = std::to_string(ModelKasy.LiczbaKlawiszySkrotu); break;
        case BazaDoZapisu::GrupyTowarowe: liczba = "16"; break;
    }
    Edit1->setText(QString::fromStdString(liczba));
    Edit1->setEnabled(false);
}

void TForm55::FormShow() { Label3->hide(); }

void TForm55::Start() {
    if (!MoznaZaczac() || !SprawdzKase()) return;
    Label3->hide();
    const auto plik = formy::PlikDoZapisuW("BAZY", formy::Nadpisanie::Zapytaj, this);
    if (!plik) return;  // cancelled, or the existing file is to stay
    NazwaPliku = *plik;
    const std::uint8_t rodzaj = RodzajBazy;
    if (rodzaj == 6 || rodzaj > 7) return;
    LiczbaRekordow = formy::Calkowita(Edit1);
    Postep().Maksimum(LiczbaRekordow);
    Operacja().Uruchom([this, rodzaj, plik = NazwaPliku, liczba = LiczbaRekordow] {
        WatekZapisuBazy(rodzaj, plik, liczba, Postep(), kv::BezPostepu());
    });
}
