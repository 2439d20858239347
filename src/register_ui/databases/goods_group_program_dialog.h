#pragma once
// Programs one goods group: proposes the first free number, loads the group of a typed number
// and asks whether to zero the sales value of a number in use.
#include "register_ui/databases/program_dialog_base.h"

class QLineEdit;
class QPushButton;

class TForm60 : public bazy::OknoProgramowaniaBazy {
    Q_OBJECT
public:
    TForm60();

    QLineEdit* Edit1;  // NUMER REKORDU
    QLineEdit* Edit2;  // NAZWA
    QLineEdit* Edit3;  // WARTOŚĆ SPRZ. (counted by the register)
    QPushButton* BitBtn2;

protected:
    formy::Wiazanie Pola() const override;
    formy::Wiazanie Statystyki() const override;
    // The group record has one layout on every model.
    std::uint8_t ModelZapisu() const override { return 0; }
    void PrzyPokazaniu() override;
};

extern formy::OknoGlobalne<TForm60> Form60;
