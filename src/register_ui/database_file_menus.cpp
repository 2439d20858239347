// The database-file items of the cash-register main window: each chooses the database
// (RodzajBazy), checks the register where it should and opens its dialog.
#include <QAction>
#include <optional>
#include <utility>

#include "core/records.h"
#include "dbfiles/database_load.h"
#include "dbfiles_ui/archive_dialog.h"
#include "dbfiles_ui/database_program_dialog.h"
#include "dbfiles_ui/database_save_dialog.h"
#include "forms/file_flows.h"
#include "forms/handlers.h"
#include "register_ui/register_main_window.h"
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

void TForm2::PodlaczMenuPlikowBaz() {
    const std::pair<QAction*, BazaDoZapisu> zapis[] = {
        {BazaTowarw2, BazaDoZapisu::Towary},          {BazaKasjerw2, BazaDoZapisu::Kasjerzy},
        {BazaKierowcw2, BazaDoZapisu::Kierowcy},      {BazaRabatwNarzutw1, BazaDoZapisu::Rabaty},
        {BazaOpakowa2, BazaDoZapisu::Opakowania},     {BazaFormPatnoci2, BazaDoZapisu::FormyPlatnosci},
        {Bazaklawiszyskrtu2, BazaDoZapisu::Klawisze}, {BazaGrupTowarowych2, BazaDoZapisu::GrupyTowarowe},
    };
    for (const auto& [pozycja, baza] : zapis) formy::Obsluz(pozycja, [baza] { ZapisBazy(baza); });

    const std::pair<QAction*, std::uint8_t> programowanie[] = {
        {BazaTowarw3, 5},  {BazaKasjerw3, 2},     {BazaKierowcw3, 2},       {BazaRabatwNarzutw2, 4},
        {BazaOpakowa3, 0}, {BazaFormPatnoci3, 3}, {BazaKlawiszySkrtu3, 1}, {BazaGrupTowarowych3, 7},
    };
    for (const auto& [pozycja, rodzaj] : programowanie)
        formy::Obsluz(pozycja, [this, rodzaj] { ProgramowanieBazy(rodzaj, this); });

    formy::Obsluz(Archiwizacjastanukasy1, [] {
        if (SprawdzKase()) Form59->Otworz();
        Form59->ShowModal();
    });
}
