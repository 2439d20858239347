// The database-file items of the cash-register main window: each chooses the database
// (RodzajBazy), checks the register where it should and opens its dialog.
#include <optional>

#include "core/records.h"
#include "dbfiles/database_load.h"
#include "dbfiles_ui/archive_dialog.h"
#include "dbfiles_ui/database_program_dialog.h"
#include "dbfiles_ui/database_save_dialog.h"
#include "forms/file_flows.h"
#include "register_ui/register_main_window.h"
#include "velmira/db_catalogue.h"
#include "velmira/status_bytes.h"

namespace {

using kv::baza::Baza;

// The goods-group items act only on the models that have goods groups.
bool MaBaze(Baza baza) { return baza != Baza::GrupyTowarowe || kv::baza::MaGrupyTowarowe(ModelKasy.TypKasy); }

// "Zapis Bazy do Pliku": the dialog opens whether or not the register answered; goods of
// the VOLO register are opened without asking it.
void ZapisBazy(Baza baza) {
    if (!MaBaze(baza)) return;
    const bool bezSprawdzenia = baza == Baza::Towary && kv::baza::Volo(ModelKasy.TypKasy);
    Form55->Otworz(baza, bezSprawdzenia || SprawdzKase());
    Form55->ShowModal();
}

// "Programowanie Bazy z Pliku": the file of the database loaded, no register check; the dialog
// opens also when the choice was cancelled.
void ProgramowanieBazy(Baza baza, QWidget* okno) {
    if (!MaBaze(baza)) return;
    const std::uint8_t rodzaj = kv::baza::Numer(baza);
    RodzajBazy = rodzaj;
    std::optional<int> liczba;
    if (const auto plik = formy::PlikDoOtwarciaZ("BAZY", okno))
        liczba = WczytaniePlikuBazy(*plik, ZawartoscBufora::DlaBazy(rodzaj));
    Form56->Otworz(liczba);
    Form56->ShowModal();
}

}  // namespace

// Each item names its database once: its text and its action follow from it. The order of the
// items is the window's own.
std::vector<formy::PozycjaMenu> TForm2::MenuZapisuBaz() {
    using enum kv::baza::Baza;
    const auto zapis = [](formy::Nazwa nazwa, Baza baza) {
        return formy::PozycjaMenu(std::move(nazwa), NazwaBazy(baza), [baza] { ZapisBazy(baza); });
    };
    return {
        zapis(KV(BazaTowarw2), Towary),
        zapis(KV(BazaKasjerw2), Kasjerzy),
        zapis(KV(BazaKierowcw2), Kierowcy),
        zapis(KV(BazaRabatwNarzutw1), Rabaty),
        zapis(KV(BazaOpakowa2), Opakowania),
        zapis(KV(BazaFormPatnoci2), FormyPlatnosci),
        zapis(KV(Bazaklawiszyskrtu2), Klawisze),
        zapis(KV(BazaGrupTowarowych2), GrupyTowarowe),
    };
}

std::vector<formy::PozycjaMenu> TForm2::MenuProgramowaniaBaz() {
    using enum kv::baza::Baza;
    const auto programuj = [this](formy::Nazwa nazwa, Baza baza) {
        return formy::PozycjaMenu(std::move(nazwa), NazwaBazy(baza), [this, baza] { ProgramowanieBazy(baza, this); });
    };
    return {
        programuj(KV(BazaTowarw3), Towary),
        programuj(KV(BazaKasjerw3), Kasjerzy),
        programuj(KV(BazaKierowcw3), Kierowcy),
        programuj(KV(BazaRabatwNarzutw2), Rabaty),
        programuj(KV(BazaOpakowa3), Opakowania),
        programuj(KV(BazaFormPatnoci3), FormyPlatnosci),
        programuj(KV(BazaGrupTowarowych3), GrupyTowarowe),
        programuj(KV(BazaKlawiszySkrtu3), Klawisze),
    };
}

void TForm2::ArchiwizacjaStanuKasy() {
    if (SprawdzKase()) Form59->Otworz();
    Form59->ShowModal();
}
