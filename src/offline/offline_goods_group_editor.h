#pragma once
// Offline goods-group editor ("Grupy"): sixteen goods groups (name and the register's read-only
// sales value) typed into the grid and saved as the goods-group file. Only models 5 to 7 have
// goods groups; the main window sets the columns and refuses the other models.
//
//     Form73->Otworz();
//     if (kv::baza::MaGrupyTowarowe(ModelKasy.TypKasy)) Form73->ShowModal();
#include "offline/offline_grid_editor.h"
#include "velmira/db_catalogue.h"

inline constexpr int kWierszeGrup = kv::baza::StalaLiczbaSlotow(kv::baza::Baza::GrupyTowarowe);

class TForm73 : public EdytorBazyOffline {
    Q_OBJECT
public:
    TForm73();

    // Opening steps of the main window's "Baza Grup Towarowych": the two columns, sixteen rows.
    void Otworz();

protected:
    std::uint8_t RodzajBazy() const override { return kv::baza::kGrupyTowarowe; }
    void WierszDoRekordu(const Wiersz& wiersz, const std::vector<std::string>& tytuly,
                         std::span<std::string> rekord) const override;
};

extern formy::OknoGlobalne<TForm73> Form73;
