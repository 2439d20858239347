#pragma once
// Offline discount and markup editor ("Rabaty"): eight discounts typed into the grid and saved as
// the model's discount file. Models 5 to 7 add the read-only turnover "OBRÓT"; "P1" (discount or
// markup) and "P2" (percentage or amount) are chosen from lists that write the register's codes.
// The VOLO model's discount record has another layout: the main window refuses it.
//
//     Form69->Otworz();       // columns of ModelKasy, eight rows
//     Form69->ShowModal();
#include "offline/offline_grid_editor.h"
#include "velmira/db_catalogue.h"

inline constexpr int kWierszeRabatow = kv::baza::StalaLiczbaSlotow(kv::baza::Baza::Rabaty);

class TForm69 : public EdytorBazyOffline {
    Q_OBJECT
public:
    TForm69();

    // Opening steps of the main window's "Baza Rabatów-Narzutów": columns, widths and titles
    // for ModelKasy, eight rows (the cells are emptied when the window shows).
    void Otworz();

    formy::ListaRozwijana* ListaTypuRabatu;
    formy::ListaRozwijana* ListaRodzajuRabatu;

protected:
    std::uint8_t RodzajBazy() const override { return kv::baza::kRabaty; }
    void WierszDoRekordu(const Wiersz& wiersz, const std::vector<std::string>& tytuly,
                         std::span<std::string> rekord) const override;
};

extern formy::OknoGlobalne<TForm69> Form69;
