#pragma once
// Programs one package record: proposes the first free number, loads the record of a typed
// number and asks whether to zero the received and returned amounts of a number in use.
#include "register_ui/databases/program_dialog_base.h"

class QLineEdit;
class QPushButton;

class TForm36 : public bazy::OknoProgramowaniaBazy {
    Q_OBJECT
public:
    TForm36();

    QLineEdit* Edit1;  // NUMER REKORDU
    QLineEdit* Edit2;  // NAZWA
    QLineEdit* Edit3;  // CENA
    QLineEdit* Edit4;  // KWOTA PRZYJĘĆ (counted by the register)
    QLineEdit* Edit5;  // KWOTA ZWROTÓW (counted by the register)
    QPushButton* BitBtn2;

protected:
    formy::Wiazanie Pola() const override;
    formy::Wiazanie Statystyki() const override;
    // The package record has one layout on every model.
    std::uint8_t ModelZapisu() const override { return 0; }
};

extern formy::OknoGlobalne<TForm36> Form36;
