#pragma once
// Offline payment-form editor ("Formy płatności"): the payment forms of the model (eight with
// currency symbol and rate on models 5 to 7, four otherwise) typed into the grid and saved as
// the payment-form file. "TYP" is chosen from a list that writes the type's code.
//
//     Form71->Otworz();
//     Form71->ShowModal();
#include "offline/offline_grid_editor.h"
#include "velmira/db_catalogue.h"

class TForm71 : public EdytorBazyOffline {
    Q_OBJECT
public:
    TForm71();

    // Opening steps of the main window's "Baza Form Płatności": columns, widths, titles and rows
    // for ModelKasy.
    void Otworz();

    formy::ListaRozwijana* ListaTypowPlatnosci;

protected:
    std::uint8_t RodzajBazy() const override { return kv::baza::kFormyPlatnosci; }
    void WierszDoRekordu(const Wiersz& wiersz, const std::vector<std::string>& tytuly,
                         std::span<std::string> rekord) const override;
};

extern formy::OknoGlobalne<TForm71> Form71;
