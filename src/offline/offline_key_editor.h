#pragma once
// Offline shortcut-key editor ("Klawisze"): key k of the register is row k, with the goods
// number it sells, the quantity, whether it ends the receipt and, on model 7, the payment form
// it ends it with. Saved as the model's key file: the quantity in thousandths, checked on the
// window thread before the file is chosen (a quantity that is no number writes nothing).
//
//     Form72->Otworz();       // columns of ModelKasy, LiczbaKlawiszySkrotu rows (the main window's item)
//     Form72->ShowModal();
#include "offline/offline_grid_editor.h"

class TForm72 : public EdytorBazyOffline {
    Q_OBJECT
public:
    TForm72();

    // Opening steps of the main window's "Baza Klawiszy Skrótu": columns, widths and titles
    // for ModelKasy, one row per shortcut key. The cells are emptied when the window shows.
    void Otworz();

    formy::ListaRozwijana* ListaStatusuKlawisza;

protected:
    std::uint8_t RodzajBazy() const override { return kv::baza::kKlawisze; }
    void WierszDoRekordu(const Wiersz& wiersz, const std::vector<std::string>& tytuly,
                         std::span<std::string> rekord) const override;
    void SprawdzWiersze(const std::vector<Wiersz>& dane, const std::vector<std::string>& tytuly,
                        const std::vector<int>& ktore) const override;
};

extern formy::OknoGlobalne<TForm72> Form72;
