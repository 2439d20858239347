// The database-file items of the cash-register main window: each chooses the database
// (RodzajBazy), checks the register where it should and opens its dialog.
#include <optional>
#include <utility>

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
// the VOLO register are opened without asking it. A database whose records differ by model
// opens nothing on a register whose model was not recognised.
void ZapisBazy(Baza baza) {
    if (!MaBaze(baza) || !TForm2::ModelDlaBazy(baza)) return;
    const bool bezSprawdzenia = baza == Baza::Towary && kv::baza::Volo(ModelKasy.TypKasy);
    Form55->Otworz(baza, bezSprawdzenia || SprawdzKase());
    Form55->ShowModal();
}

// "Programowanie Bazy z Pliku": the file of the database loaded, no register check; the dialog
// opens also when the choice was cancelled. Refused as the save is on a register of no known
// model.
void ProgramowanieBazy(Baza baza, QWidget* okno) {
    if (!MaBaze(baza) || !TForm2::ModelDlaBazy(baza)) return;
    const std::uint8_t rodzaj = kv::baza::Numer(baza);
    RodzajBazy = rodzaj;
    std::optional<int> liczba;
    if (const auto plik = formy::PlikDoOtwarciaZ("BAZY", okno))
        liczba = WczytaniePlikuBazy(*plik, ZawartoscBufora::DlaBazy(rodzaj));
    Form56->Otworz(liczba);
    Form56->ShowModal();
}

}  // namespace

// The items of "Zapis Bazy do Pliku" (zapis) or of "Programowanie Bazy z Pliku": each names its
// database once, and its text and action follow from it. The order is the window's own: the
// programming menu has the goods groups before the shortcut keys.
std::vector<formy::PozycjaMenu> TForm2::MenuPlikowBaz(bool zapis) {
    using enum kv::baza::Baza;
    struct Pozycja {
        Baza baza;
        formy::Nazwa doZapisu, doProgramowania;
    };
    std::vector<Pozycja> pozycje = {
        {Towary, KV(BazaTowarw2), KV(BazaTowarw3)},
        {Kasjerzy, KV(BazaKasjerw2), KV(BazaKasjerw3)},
        {Kierowcy, KV(BazaKierowcw2), KV(BazaKierowcw3)},
        {Rabaty, KV(BazaRabatwNarzutw1), KV(BazaRabatwNarzutw2)},
        {Opakowania, KV(BazaOpakowa2), KV(BazaOpakowa3)},
        {FormyPlatnosci, KV(BazaFormPatnoci2), KV(BazaFormPatnoci3)},
        {Klawisze, KV(Bazaklawiszyskrtu2), KV(BazaKlawiszySkrtu3)},
        {GrupyTowarowe, KV(BazaGrupTowarowych2), KV(BazaGrupTowarowych3)},
    };
    if (!zapis) std::swap(pozycje[pozycje.size() - 2], pozycje.back());
    std::vector<formy::PozycjaMenu> menu;
    for (const Pozycja& p : pozycje) {
        const Baza baza = p.baza;
        if (zapis)
            menu.emplace_back(p.doZapisu, NazwaBazy(baza), [baza] { ZapisBazy(baza); });
        else
            menu.emplace_back(p.doProgramowania, NazwaBazy(baza), [this, baza] { ProgramowanieBazy(baza, this); });
    }
    return menu;
}

void TForm2::ArchiwizacjaStanuKasy() {
    // The archive holds every database in the register's layouts.
    if (!ModelDlaBazy(std::nullopt)) return;
    Form59->Otworz(SprawdzKase());
    Form59->ShowModal();
}
