#pragma once
// Programs one discount of the VOLO register: proposes the first free number, loads the record
// of a typed number, and writes only after the service jumper question. The amount of discounts
// granted is sent as shown, never zeroed.
#include "register_ui/databases/program_dialog_base.h"

class QLineEdit;
class QPushButton;

namespace formy {
class PolePytania;
}

class TForm48 : public bazy::OknoProgramowaniaBazy {
    Q_OBJECT
public:
    TForm48();

    QLineEdit* Edit1;  // NUMER REKORDU
    QLineEdit* Edit2;  // NAZWA
    QLineEdit* Edit3;  // WARTOŚĆ
    QLineEdit* Edit4;  // KWOTA UDZ. RAB. (counted by the register)
    QPushButton* BitBtn2;
    formy::PolePytania* GroupBox1;  // the service jumper question

protected:
    formy::Wiazanie Pola() const override;
    formy::Wiazanie Statystyki() const override;
    std::uint8_t ModelZapisu() const override { return 4; }
    bool PytaOStatystyki() const override { return false; }
};

extern formy::OknoGlobalne<TForm48> Form48;
