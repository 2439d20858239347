#pragma once
// Offline package editor ("Opakowania"): fifteen packages (name, price and the register's two
// read-only totals) typed into the grid and saved as the package file, the same on every model.
//
//     Form70->Otworz();
//     Form70->ShowModal();
#include "offline/offline_grid_editor.h"
#include "velmira/db_catalogue.h"

inline constexpr int kWierszeOpakowan = kv::baza::StalaLiczbaSlotow(kv::baza::Baza::Opakowania);

class TForm70 : public EdytorBazyOffline {
    Q_OBJECT
public:
    TForm70();

    // Opening steps of the main window's "Baza Opakowań": the four columns, fifteen rows.
    void Otworz();

protected:
    std::uint8_t RodzajBazy() const override { return kv::baza::kOpakowania; }
    void WierszDoRekordu(const Wiersz& wiersz, const std::vector<std::string>& tytuly,
                         std::span<std::string> rekord) const override;
};

extern formy::OknoGlobalne<TForm70> Form70;
