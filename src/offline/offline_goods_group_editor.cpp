/*
 * Goods-group editor on the small offline-editor layout: a 184-wide grid of kWierszeGrup rows
 * whose value column is read-only and shows "00,00" when an empty cell becomes current.
 */
#include "offline/offline_goods_group_editor.h"

#include "core/cp1250.h"

formy::OknoGlobalne<TForm73> Form73;

TForm73::TForm73()
    : EdytorBazyOffline(OpisEdytoraOffline::Maly("Form73", "Grupy", "BAZA GRUP TOWAROWYCH", 184, kWierszeGrup)) {
    UstawStatystyki({{"WARTOŚĆ"_w, "00,00"}});
}

void TForm73::Otworz() {
    StringGrid1->UstawKolumny({{"NAZWA", 100}, {"WARTOŚĆ"_w, 80}});
    StringGrid1->Model()->UstawLiczbeWierszy(kWierszeGrup);
}

void TForm73::WierszDoRekordu(const Wiersz& wiersz, const std::vector<std::string>& tytuly,
                              std::span<std::string> rekord) const {
    // The name goes to record field 0 and the value to field 1; a column missing from the grid is
    // written empty.
    static const PolaTytulow kPola = {{"NAZWA", 0}, {"WARTOŚĆ"_w, 1}};
    KomorkiDoPol(kPola, wiersz, tytuly, rekord);
}
