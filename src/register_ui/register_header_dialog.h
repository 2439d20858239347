#pragma once
// Receipt-header dialog of the cash registers: five lines, a bold mark per line (models 3, 5,
// 6, 7) and a centring mark per line (models 1 and 2); programs the header with the model's
// command and keeps headers in frame files of "NAGLOWEK".
#include <array>

#include "forms/dialog.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TForm20 : public formy::Dialog {
public:
    TForm20();

    // Opening steps, run by the main window before it shows the window modally, whether or not
    // the register answered its check (kasaOdpowiada): the limits, marks and file buttons of
    // the model, and, from an answering register, its header; a header not read now leaves the
    // lines empty and the bold marks clear.
    void Otworz(bool kasaOdpowiada);

    std::array<QLineEdit*, 5> Edit{};        // Edit1..Edit5, the lines
    std::array<QCheckBox*, 10> CheckBox{};   // CheckBox1..5 bold, CheckBox6..10 centred
    QLabel* Image2 = nullptr;                // above the bold column
    QLabel* Image3 = nullptr;                // above the centring column
    QPushButton* BitBtn1 = nullptr;          // program
    QPushButton* BitBtn2 = nullptr;          // close
    QPushButton* BitBtn3 = nullptr;          // load a file
    QPushButton* BitBtn4 = nullptr;          // save a file

private:
    void BitBtn1Click();
    void BitBtn3Click();
    void BitBtn4Click();
    // The controls into Rekord<S_K_HDR>; the lines and bold marks back from it.
    void DoRekordu();
    void ZRekordu();
};

extern formy::OknoGlobalne<TForm20> Form20;
