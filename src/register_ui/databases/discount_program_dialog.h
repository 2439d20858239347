#pragma once
// Programs one discount or markup: proposes the first free number, loads the record of a typed
// number (name, value, discount or markup, percentage or amount); on models 5 to 7 a number in
// use asks whether to zero the record's turnover.
#include <span>
#include <string>

#include "register_ui/databases/program_dialog_base.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TForm33 : public bazy::OknoProgramowaniaBazy {
    Q_OBJECT
public:
    TForm33();

    QLineEdit* Edit1;  // NUMER REKORDU
    QLineEdit* Edit2;  // NAZWA
    QLineEdit* Edit3;  // WARTOŚĆ
    QGroupBox* GroupBox1;         // TYP
    QRadioButton* RadioButton1;   // Rabat
    QRadioButton* RadioButton2;   // Narzut
    QGroupBox* GroupBox2;         // RODZAJ
    QRadioButton* RadioButton3;   // Procentowy
    QRadioButton* RadioButton4;   // Kwotowy
    QLineEdit* Edit4;  // OBRÓT (counted by the register, models 5 to 7)
    QPushButton* BitBtn2;

protected:
    formy::Wiazanie Pola() const override;
    formy::Wiazanie Statystyki() const override;
    // Models 1 to 3 pass 0, which selects the record without turnover.
    std::uint8_t ModelZapisu() const override;
    // The type and kind of the radio pairs.
    void Uzupelnij(std::span<std::string> rekord, bool zerujStatystyki) const override;
    void PrzyPokazaniu() override;
    void Wczytany() override;
    void PoZapisie() override;
};

extern formy::OknoGlobalne<TForm33> Form33;
