#pragma once
// Programs one driver of the VOLO model: proposes the first free number, loads the name and
// password of a typed number, and writes the driver with its totals zeroed.
#include "register_ui/databases/program_dialog_base.h"

class QLineEdit;
class QPushButton;

class TForm45 : public bazy::OknoProgramowaniaBazy {
    Q_OBJECT
public:
    TForm45();

    QLineEdit* Edit1;  // NUMER REKORDU
    QLineEdit* Edit2;  // NAZWA KIEROWCY
    QLineEdit* Edit3;  // HASŁO
    QPushButton* BitBtn2;

protected:
    formy::Wiazanie Pola() const override;
    // Every write replaces the driver's totals on the register by zeros.
    void Uzupelnij(std::span<std::string> rekord, bool zerujStatystyki) const override;
};

extern formy::OknoGlobalne<TForm45> Form45;
