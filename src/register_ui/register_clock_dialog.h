#pragma once
// Clock dialog of the cash registers: the PC's clock running, the register's clock, and the
// new date and time to program.
#include <array>

#include "forms/dialog.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

class TForm22 : public formy::Dialog {
public:
    TForm22();

    // Opening steps, run by the main window before it shows the window modally, whether or not
    // the register answered its check (kasaOdpowiada): only an answering register is read.
    void Otworz(bool kasaOdpowiada);

    QLabel* Label3 = nullptr;          // the PC's date and time
    QLabel* Label5 = nullptr;          // the register's date and time
    std::array<QLineEdit*, 6> Edit{};  // Edit1..Edit6: year, month, day, hour, minute, second
    QPushButton* BitBtn1 = nullptr;    // program
    QPushButton* BitBtn2 = nullptr;    // close
    QTimer* Timer1 = nullptr;          // refreshes Label3 while the window is shown

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void BitBtn1Click();
    void PokazZegarKasy();
};

extern formy::OknoGlobalne<TForm22> Form22;
