// The database-file items of the cash-register main window: each chooses the database
// (RodzajBazy), checks the register where it should and opens its dialog.
#include <QAction>

#include "core/records.h"
#include "dbfiles_ui/database_save_dialog.h"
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

}  // namespace

void TForm2::PodlaczMenuPlikowBaz() {
    const std::pair<QAction*, BazaDoZapisu> zapis[] = {
        {BazaTowarw2, BazaDoZapisu::Towary},          {BazaKasjerw2, BazaDoZapisu::Kasjerzy},
        {BazaKierowcw2, BazaDoZapisu::Kierowcy},      {BazaRabatwNarzutw1, BazaDoZapisu::Rabaty},
        {BazaOpakowa2, BazaDoZapisu::Opakowania},     {BazaFormPatnoci2, BazaDoZapisu::FormyPlatnosci},
        {Bazaklawiszyskrtu2, BazaDoZapisu::Klawisze}, {BazaGrupTowarowych2, BazaDoZapisu::GrupyTowarowe},
    };
    for (const auto& [pozycja, baza] : zapis) formy::Obsluz(pozycja, [baza] { ZapisBazy(baza); });
}
