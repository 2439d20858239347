#pragma once
// Programs one payment form: proposes the first free slot, loads the form of a typed slot, asks
// whether to zero the amount taken (and the turnover in the currency) of a slot in use. On
// models 5 to 7 a form may be a currency with its symbol and exchange rate.
#include <QString>
#include <span>
#include <string>

#include "register_ui/databases/program_dialog_base.h"

class QLineEdit;
class QPushButton;

namespace formy {
class ListaRozwijana;
}

class TForm39 : public bazy::OknoProgramowaniaBazy {
    Q_OBJECT
public:
    TForm39();

    // Opening steps, run by the main window after the register check, before it shows the
    // dialog modally: the kinds of the register's model into the kind list.
    void Otworz();

    QLineEdit* Edit1;  // NUMER REKORDU
    QLineEdit* Edit2;  // NAZWA
    formy::ListaRozwijana* ComboBox1;  // TYP, a kind name (may be typed)
    QLineEdit* Edit3;  // KWOTA Z TRANS. (counted by the register)
    QLineEdit* Edit4;  // SYMBOL (models 5 to 7)
    QLineEdit* Edit5;  // KURS (models 5 to 7)
    QLineEdit* Edit6;  // OBRÓT W WALUCIE (counted by the register, models 5 to 7)
    QPushButton* BitBtn2;

protected:
    formy::Wiazanie Pola() const override;
    formy::Wiazanie Statystyki() const override;
    // Models 1 to 3 pass 0, which selects the short record.
    std::uint8_t ModelZapisu() const override;
    // A name left in any of the three payment-form records counts.
    std::vector<std::span<std::string>> RekordyZajetosci() const override;
    void Uzupelnij(std::span<std::string> rekord, bool zerujStatystyki) const override;
    // A kind text naming no kind of the model is refused.
    bool MoznaZapisac() override;
    void PrzyPokazaniu() override;
    void Wczytany() override;
    void Wolny() override;
    void PoZapisie() override;

private:
    void ComboBox1Change();
};

extern formy::OknoGlobalne<TForm39> Form39;
