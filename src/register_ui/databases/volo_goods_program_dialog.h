#pragma once
// Programs one goods record of the VOLO model: the register proposes the first free number,
// leaving the number loads the record there, and the program button writes at once (a free
// slot with its statistics zeroed, a used one with the statistics loaded).
#include "register_ui/databases/database_dialog_base.h"

class QLineEdit;
class QPushButton;

namespace formy {
class ListaRozwijana;
}

class TForm51 : public bazy::OknoBazy {
    Q_OBJECT
public:
    TForm51();

    // Opening steps, run by the main window after the register check, before it shows the
    // dialog modally.
    void Otworz();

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
    void FormShow() override;

private:
    formy::Wiazanie Pola() const;
    void Resetuj();
    void Edit1Exit();
    void BitBtn2Click();

    bazy::PamiecWczytania wczytanie_{this};
};

extern formy::OknoGlobalne<TForm51> Form51;
