#pragma once
// Programs one goods record of the VOLO model: the register proposes the first free number,
// leaving the number loads the record there, and the program button writes at once (a free
// slot with its statistics zeroed, a used one with the statistics loaded).
#include "register_ui/databases/program_dialog_base.h"

class TForm51 : public bazy::OknoProgramowaniaBazy {
    Q_OBJECT
public:
    TForm51();

    QLineEdit* Edit1;  // NUMER REKORDU
    QLineEdit* Edit2;  // NAZWA TOWARU
    QLineEdit* Edit3;  // NUMER W BAZIE TOW.
    formy::ListaRozwijana* ComboBox2;  // STAWKA
    QLineEdit* Edit4;  // CENA
    QLineEdit* Edit5;  // ILOŚĆ
    QLineEdit* Edit6;  // WARTOŚĆ (counted by the register)
    QLineEdit* Edit7;  // ILOŚĆ SPRZEDANA (counted by the register)
    QPushButton* BitBtn2;

protected:
    formy::Wiazanie Pola() const override;
    formy::Wiazanie Statystyki() const override;
    bazy::Odczyt CzytajCicho(int n) override;
    bool MoznaZapisac() override;
    void Uzupelnij(std::span<std::string> rekord, bool zerujStatystyki) const override;
    // Every field starts empty on showing; a free number empties them and leaves the record.
    void PrzyPokazaniu() override;
    void Wczytany() override;
    void Wolny() override;
};

extern formy::OknoGlobalne<TForm51> Form51;
