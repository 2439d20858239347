#include "dbfiles_ui/archive_dialog.h"

#include <QLabel>
#include <QRadioButton>

#include "core/cp1250.h"
#include "core/notify.h"
#include "core/records.h"
#include "dbfiles/database_load.h"
#include "dbfiles/register_archive.h"
#include "forms/controls.h"
#include "forms/file_flows.h"
#include "forms/handlers.h"
#include "forms/question_box.h"
#include "forms/text_bridge.h"
#include "velmira/db_catalogue.h"
#include "velmira/register_info.h"
#include "velmira/status_bytes.h"

formy::OknoGlobalne<TForm59> Form59;

namespace {
const std::string kKomunikatBrakLiczbyTowarow = "Nie odczytano liczby towarów z kasy."_w;
const std::string kSposobBrakLiczbyTowarow =
    "Archiwum nie zostało zapisane. Wybierz „Archiwizacja stanu kasy” ponownie, gdy kasa odpowiada."_w;
}  // namespace

TForm59::TForm59() : DialogPracy({"Form59", "Archiwizacja", "ARCHIWIZACJA STANU KASY", {420, 230}}) {
    formy::Opcja(this, KV(RadioButton1), {90, 52, 300, 22}, "Archiwizacja stanu kasy w pliku");
    formy::Opcja(this, KV(RadioButton2), {90, 78, 300, 22}, "Przywrócenie stanu kasy z archiwum");
    RadioButton1->setChecked(true);
    Pasek(118, KV(Label2));
    PrzyciskiStartStop(180, [this] { Start(); }, {.zerujPasek = true});
    GroupBox1 = formy::PolePytania::Utworz(
        this, "GroupBox1",
        {{"Label61", "Załóż zworę serwisową!"}, {"Label6", "Czy kontynuować programowanie rabatu?"}},
        {{"BitBtn3", "TAK", [this] {
              // The restore the question asked about, only while it is still the choice shown.
              if (RadioButton2->isChecked()) UruchomPrzywracanie();
          }},
         {"BitBtn4", "NIE", {}}},
        "BitBtn3");
}

void TForm59::Otworz(bool kasaOdpowiada) {
    towary_.reset();
    if (kasaOdpowiada && OdczytajInformacjeKasy() == kv::WynikWymiany::Odpowiedz)
        towary_ = StatusKasy.LiczbaTowarowKasy();
}

void TForm59::FormShow() {
    Postep().Pozycja(0);
    Label2->hide();
}

void TForm59::Start() {
    // The question waits for its answer: nothing starts behind it.
    if (GroupBox1->isVisible() || !MoznaZaczac() || !SprawdzKase()) return;
    Label2->hide();
    if (RadioButton1->isChecked())
        Archiwizuj();
    else
        Przywroc();
}

void TForm59::Archiwizuj() {
    // The goods section holds as many goods as the register reported: a count of an earlier
    // reading, perhaps of another register, would leave goods out of a complete-looking archive.
    if (!towary_) {
        PokazBlad(kKomunikatBrakLiczbyTowarow, kSposobBrakLiczbyTowarow);
        return;
    }
    // An existing archive is replaced whole when the new one is complete, never deleted first.
    const auto plik = formy::PlikDoZapisuW("BAZY", formy::Nadpisanie::Zapytaj, this);
    if (!plik) return;
    NazwaPliku = *plik;
    const int towary = formy::Calkowita(formy::DoQt(*towary_));
    MaksimumPostepu = MaksimumPostepuArchiwum(towary);
    Postep().Maksimum(MaksimumPostepu);
    Uruchom([this, plik = NazwaPliku, towary] { return WatekArchiwizacji(plik, towary, Postep()); });
}

void TForm59::Przywroc() {
    const auto plik = formy::PlikDoOtwarciaZ("BAZY", this);
    if (!plik) return;
    // A file that cannot be read keeps the old buffer: it must not pass for the archive chosen now.
    ZawartoscBuforaBazy = {};
    LiczbaWierszyArchiwum = WczytaniePlikuBazy(*plik, {ZawartoscBufora::Archiwum});
    // Not loaded (the loader said why), or too short for the register's sections.
    if (ZawartoscBuforaBazy.rodzaj != ZawartoscBufora::Archiwum || !ArchiwumDoPrzywrocenia(LiczbaWierszyArchiwum))
        return;
    if (kv::baza::Volo(ModelKasy.TypKasy)) return GroupBox1->Pokaz();
    UruchomPrzywracanie();
}

void TForm59::UruchomPrzywracanie() {
    Uruchom([this, tekst = KopiaBuforaBazy(), wiersze = LiczbaWierszyArchiwum] {
        return WatekPrzywracania(*tekst, wiersze, Postep());
    });
}
