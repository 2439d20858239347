#pragma once
// Fare VAT-letter dialog of the VOLO model: the VAT letter of each of the seven fare items, as
// the register has them and as they are to be programmed.
#include <array>

#include "forms/dialog.h"

class QComboBox;
class QLabel;
class QPushButton;

class TForm23 : public formy::Dialog {
public:
    TForm23();

    // Opening steps, run by the main window before it shows the window modally, whether or not
    // the register answered its check (kasaOdpowiada): only an answering register is read.
    void Otworz(bool kasaOdpowiada);

    std::array<QLabel*, 7> Aktywne{};     // Label18..Label24, the letters the register has
    std::array<QComboBox*, 7> ComboBox{};  // ComboBox1..ComboBox7, the letters to program
    QPushButton* BitBtn1 = nullptr;       // program
    QPushButton* BitBtn2 = nullptr;       // close

private:
    void BitBtn1Click();
    // The active-letter labels: the record when the register has just sent it, else "---".
    void PokazAktywne(bool odczytane);
};

extern formy::OknoGlobalne<TForm23> Form23;
