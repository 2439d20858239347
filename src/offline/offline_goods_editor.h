#pragma once
// Offline goods editor ("TOWARY"): the goods of a cash register typed into the grid, one record
// per row, in the columns of the model, and saved as the model's goods file. Rows can be
// appended, dropped, inserted and removed (at most kMaksWierszyTowarow). The goods conversion
// fills the same grid and shows the window; its FormShow therefore leaves the cells alone.
//
//     Form67->Otworz();       // columns and rows of ModelKasy, emptied (the main window's item,
//                             // unless Niezapisane() and the person keeps the rows)
//     Form67->ShowModal();
//     Form67->UstawUklad(5, wiersze.size()); Form67->StringGrid1->Model()->Wypelnij(wiersze);  // conversion
#include <optional>

#include "offline/offline_grid_editor.h"
#include "velmira/db_catalogue.h"

class QAction;
class QMenu;

// The largest goods database of any model.
inline const int kMaksWierszyTowarow = kv::baza::NajwiecejSlotow(kv::baza::kTowary);

class TForm67 : public EdytorBazyOffline {
    Q_OBJECT
public:
    TForm67();

    // Opening steps of the main window's "Baza Towarów": the grid set up for ModelKasy (columns,
    // widths, titles; rows by model and model name), then emptied.
    void Otworz();
    // Columns of a goods layout (1, 2, 3, 5, 7) and the number of data rows; a code that is not
    // a layout leaves the columns as they are.
    void UstawUklad(int uklad, int wiersze);

    // Row commands: append at the end (the new row current), drop the last row (not the only
    // one), insert an empty row below the current one, remove the current row (not the only one).
    void DodajNaKoncu();
    void UsunOstatni();
    void WstawWiersz();
    void UsunWiersz();

    QPushButton* BitBtn4;
    QPushButton* BitBtn5;
    QMenu* PopupMenu1;
    QAction* Dodajwiersz1;
    QAction* Usuwiersz1;
    formy::ListaRozwijana* ListaLiterPTU;
    formy::ListaRozwijana* ListaZeroJeden;

protected:
    std::uint8_t RodzajBazy() const override { return kv::baza::kTowary; }
    const kv::plik::UkladLinii* UkladZapisu() const override;
    void WierszDoRekordu(const Wiersz& wiersz, const std::vector<std::string>& tytuly,
                         std::span<std::string> rekord) const override;
    std::vector<int> WierszeDoZapisu(const std::vector<Wiersz>& dane) const override;
    void FormShow() override {}
};

extern formy::OknoGlobalne<TForm67> Form67;
