#pragma once
// Offline cashier editor ("Kasjerzy"): the eight cashiers of a cash register typed into the
// grid, row n being cashier n, in the columns of the model, and saved as the model's cashier
// file. Statistics columns are read-only and get "0" when passed; "RAB.BAZA" and "RAB.RĘKA"
// offer 0/1, the permission columns ("UPR.", "UPR.1" to "UPR.5") the report kinds, writing
// their number. Every text of the grid sits at its cell's top-left corner.
//
//     if (KolumnyKasjerow(ModelKasy.TypKasy).empty()) { refuse }   // model 4: drivers, not cashiers
//     Form68->Otworz();      // columns of ModelKasy
//     Form68->ShowModal();   // emptied when shown
#include <string>
#include <vector>

#include "offline/offline_grid_editor.h"
#include "velmira/db_catalogue.h"

// Rows 1 to 8: the cashiers of every model that has them.
inline constexpr int kWierszeKasjerow = kv::baza::StalaLiczbaSlotow(kv::baza::Baza::Kasjerzy);

class TForm68 : public EdytorBazyOffline {
    Q_OBJECT
public:
    TForm68();

    // Opening steps of the main window's "Baza Kasjerów": titles and widths of ModelKasy's
    // columns; a model without cashier columns leaves the columns as they are.
    void Otworz();

    formy::ListaRozwijana* ListaZeroJeden;
    formy::ListaRozwijana* ListaUprawnien;

protected:
    std::uint8_t RodzajBazy() const override { return kv::baza::kKasjerzy; }
    const kv::plik::UkladLinii* UkladZapisu() const override;
    void WierszDoRekordu(const Wiersz& wiersz, const std::vector<std::string>& tytuly,
                         std::span<std::string> rekord) const override;
    std::string LiniaRekordu(const kv::plik::UkladLinii& uklad, std::span<const std::string> rekord) const override;
};

// The cashier columns of a model, titles (Windows-1250) and widths; empty for a model without
// cashiers here (4, the VOLO model, keeps drivers) and for unknown codes.
const std::vector<formy::KolumnaSiatki>& KolumnyKasjerow(int typKasy);
// The report kinds of the permission list, item n being kind n ("0 - brak" ... "31 – parking
// cennik"), Windows-1250.
const std::vector<std::string>& RodzajeRaportowUprawnien();

extern formy::OknoGlobalne<TForm68> Form68;
