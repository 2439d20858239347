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

bool Lirso2() { return ModelKasy.TypKasy >= 5 && ModelKasy.TypKasy <= 7; }

// "Zapis Bazy do Pliku": the dialog opens whether or not the register answered; goods of
// model 4 are opened without asking it.
void ZapisBazy(BazaDoZapisu baza) {
    if (baza == BazaDoZapisu::GrupyTowarowe && !Lirso2()) return;
    const bool bezSprawdzenia = baza == BazaDoZapisu::Towary && ModelKasy.TypKasy == 4;
    Form55->Otworz(baza, bezSprawdzenia || SprawdzKase());
    Form55->ShowModal();
}

// "Programowanie Bazy z Pliku": the file of the database loaded, no register check; the dialog
// opens also when the choice was cancelled.
void ProgramowanieBazy(std::uint8_t rodzaj, QWidget* okno) {
    if (rodzaj == 7 && !Lirso2()) return;
    RodzajBazy = rodzaj;
    std::optional<int> liczba;
    if (const auto plik = formy::PlikDoOtwarciaZ("BAZY", okno))
        liczba = WczytaniePlikuBazy(*plik, ZawartoscBufora::DlaBazy(rodzaj));
    Form56->Otworz(liczba);
    Form56->ShowModal();
}

}  // namespace

std::vector<formy::PozycjaMenu> TForm2::MenuZapisuBaz() {
    using enum kv::baza::Baza;
    const auto zapis = [](BazaDoZapisu baza) { return [baza] { ZapisBazy(baza); }; };
    return {
        {KV(BazaTowarw2), NazwaBazy(Towary), zapis(BazaDoZapisu::Towary)},
        {KV(BazaKasjerw2), NazwaBazy(Kasjerzy), zapis(BazaDoZapisu::Kasjerzy)},
        {KV(BazaKierowcw2), NazwaBazy(Kierowcy), zapis(BazaDoZapisu::Kierowcy)},
        {KV(BazaRabatwNarzutw1), NazwaBazy(Rabaty), zapis(BazaDoZapisu::Rabaty)},
        {KV(BazaOpakowa2), NazwaBazy(Opakowania), zapis(BazaDoZapisu::Opakowania)},
        {KV(BazaFormPatnoci2), NazwaBazy(FormyPlatnosci), zapis(BazaDoZapisu::FormyPlatnosci)},
        {KV(Bazaklawiszyskrtu2), NazwaBazy(Klawisze), zapis(BazaDoZapisu::Klawisze)},
        {KV(BazaGrupTowarowych2), NazwaBazy(GrupyTowarowe), zapis(BazaDoZapisu::GrupyTowarowe)},
    };
}

std::vector<formy::PozycjaMenu> TForm2::MenuProgramowaniaBaz() {
    using enum kv::baza::Baza;
    const auto programuj = [this](std::uint8_t rodzaj) { return [this, rodzaj] { ProgramowanieBazy(rodzaj, this); }; };
    return {
        {KV(BazaTowarw3), NazwaBazy(Towary), programuj(5)},
        {KV(BazaKasjerw3), NazwaBazy(Kasjerzy), programuj(2)},
        {KV(BazaKierowcw3), NazwaBazy(Kierowcy), programuj(2)},
        {KV(BazaRabatwNarzutw2), NazwaBazy(Rabaty), programuj(4)},
        {KV(BazaOpakowa3), NazwaBazy(Opakowania), programuj(0)},
        {KV(BazaFormPatnoci3), NazwaBazy(FormyPlatnosci), programuj(3)},
        {KV(BazaGrupTowarowych3), NazwaBazy(GrupyTowarowe), programuj(7)},
        {KV(BazaKlawiszySkrtu3), NazwaBazy(Klawisze), programuj(1)},
    };
}

void TForm2::ArchiwizacjaStanuKasy() {
    if (SprawdzKase()) Form59->Otworz();
    Form59->ShowModal();
}
