#pragma once
// Programs one shortcut key of a model-7 register: the key of the other models plus its
// payment form, chosen from cash ("GOTÓWKA") and the payment forms the register holds, for a
// key that ends the receipt.
#include <array>
#include <string>

#include "register_ui/databases/key_program_dialog.h"

namespace formy {
class ListaRozwijana;
}

// The names of payment forms 1..8 as the last showing of the dialog read them ("" for a form
// that did not read).
extern std::array<std::string, kv::baza::StalaLiczbaSlotow(kv::baza::Baza::FormyPlatnosci, 7)> NazwyFormPlatnosci;

class TForm42_jx : public OknoProgramowaniaKlawiszy {
    Q_OBJECT
public:
    TForm42_jx();

    // The number of the payment form of that name among those read ("0": cash, or no form of
    // that name); of forms named alike the highest number.
    QString NumerFormyPlatnosci(const QString& nazwa) const;

    formy::ListaRozwijana* ComboBox1;  // FORMA PŁATNOŚCI

protected:
    std::uint8_t ModelZapisu() const override { return 7; }
    void Uzupelnij(std::span<std::string> rekord, bool zerujStatystyki) const override;
    void Wczytany() override;
    void Wolny() override;
    void FormShow() override;

private:
    // The list: "GOTÓWKA" and the names of payment forms 1..8 that read.
    void CzytajFormy();
    void WlaczFormy();
};

extern formy::OknoGlobalne<TForm42_jx> Form42_jx;
