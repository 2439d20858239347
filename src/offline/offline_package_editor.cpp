/*
 * Package editor window: the constructor builds the small grid window and its two statistics
 * fields, and Otworz sets the four columns and the fixed row count before the window is shown.
 */
#include "offline/offline_package_editor.h"

#include "core/cp1250.h"

formy::OknoGlobalne<TForm70> Form70;

TForm70::TForm70()
    : EdytorBazyOffline(OpisEdytoraOffline::Maly("Form70", "Opakowania", "BAZA OPAKOWAŃ", 384, kWierszeOpakowan)) {
    UstawStatystyki({{"KWOTA PRZYJĘĆ"_w, "00,00"}, {"KWOTA ZWROTÓW"_w, "00,00"}});
}

void TForm70::Otworz() {
    StringGrid1->UstawKolumny({{"NAZWA", 100}, {"CENA", 80}, {"KWOTA PRZYJĘĆ"_w, 100}, {"KWOTA ZWROTÓW"_w, 100}});
    StringGrid1->Model()->UstawLiczbeWierszy(kWierszeOpakowan);
}

void TForm70::WierszDoRekordu(const Wiersz& wiersz, const std::vector<std::string>& tytuly,
                              std::span<std::string> rekord) const {
    // Each column title names the record field its cell fills: NAZWA field 0, CENA 1, and the two
    // totals 2 and 3.
    static const PolaTytulow kPola = {{"NAZWA", 0}, {"CENA", 1}, {"KWOTA PRZYJĘĆ"_w, 2}, {"KWOTA ZWROTÓW"_w, 3}};
    KomorkiDoPol(kPola, wiersz, tytuly, rekord);
}
