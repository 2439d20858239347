#pragma once
// VAT-rate dialog of the cash registers: the seven active rates A to G, seven new ones to
// program, the question before programming the rates already active, and VAT-rate frame files
// of "STAWKI".
#include <array>

#include "forms/dialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace formy {
class PolePytania;
}

class TForm21 : public formy::Dialog {
public:
    TForm21();

    // Opening steps, run by the main window before it shows the window modally, whether or not
    // the register answered its check (kasaOdpowiada): only an answering register is read;
    // rates not read now show "-----" (the new rates "00,00").
    void Otworz(bool kasaOdpowiada);

    std::array<QLabel*, 7> Aktywne{};   // Label22..Label28, the active rates A to G
    std::array<QLineEdit*, 7> Edit{};   // Edit1..Edit7, the new rates A to G
    QLabel* Label29 = nullptr;          // lump sums, shown on the VOLO model
    QLabel* Label30 = nullptr;
    QPushButton* BitBtn1 = nullptr;     // program
    QPushButton* BitBtn2 = nullptr;     // close
    QPushButton* BitBtn5 = nullptr;     // load a file
    QPushButton* BitBtn6 = nullptr;     // save a file
    formy::PolePytania* GroupBox1 = nullptr;  // "Podane stawki są już zaprogramowane."

private:
    void BitBtn1Click();
    void BitBtn5Click();
    void BitBtn6Click();
    // Programs the edits and shows the rates the register reports afterwards.
    void Programuj();
    // The edits into StawkiPTU in sent form; nothing changes when one is not a number.
    void StawkiDoWyslania();
    // The active-rate labels: StawkiPTU when the register sent them just now, else "-----".
    void PokazAktywne(bool odczytane);
};

extern formy::OknoGlobalne<TForm21> Form21;
