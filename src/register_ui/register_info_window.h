#pragma once
// Cash-register information window: what the register reports of itself, its totals and its
// VAT rates, read when the window is opened.
#include <array>

#include "forms/dialog.h"

class QLabel;
class QPushButton;

class TForm19 : public formy::Dialog {
    Q_OBJECT
public:
    TForm19();

    // Opening steps, run by the main window before it shows the window modally, whether or not
    // the register answered its check (kasaOdpowiada): only an answering register is read.
    // True when its information ("$z") was read in this showing.
    bool Otworz(bool kasaOdpowiada);

    // StatusKasy fields 0 to 14: type, mode, totals, fiscalisation date, NIP, unique number,
    // manager password, software version and the counts of the databases.
    std::array<QLabel*, 15> Informacje{};
    QLabel* Label61;  // "Liczba grup towarowych" and its value (models 5, 6, 7)
    QLabel* Label62;
    QLabel* Label63;  // "Liczba kwitów parkingowych" and its value (model 6)
    QLabel* Label64;
    std::array<QLabel*, 7> Sumy{};    // Label39..Label45, TOT A..G
    std::array<QLabel*, 7> Stawki{};  // Label47..Label53, PTU A..G
    QPushButton* BitBtn1;
};

extern formy::OknoGlobalne<TForm19> Form19;
