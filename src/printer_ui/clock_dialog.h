#pragma once
// Clock dialog of the printers: the PC's clock running, the printer's clock, and the new date
// and time to program, taken as typed.
#include <array>

#include "forms/dialog.h"
#include "printer_ui/opener.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

class TForm7 : public formy::Dialog {
public:
    TForm7();

    // Opening steps: the PC clock, the printer clock and the date and time edits; from the
    // VELMIRA window (after its link check succeeded) through OdczytajZegarDrukarki, from the
    // KORVAN window through DfRtcGet.
    void Otworz(ZOkna okno);

    QLabel* Label3 = nullptr;          // the PC's date and time
    QLabel* Label5 = nullptr;          // the printer's date and time
    std::array<QLineEdit*, 6> Edit{};  // Edit1..Edit6: year, month, day, hour, minute, second
    QPushButton* BitBtn1 = nullptr;    // program
    QPushButton* BitBtn2 = nullptr;    // close
    QTimer* Timer1 = nullptr;          // refreshes Label3 while the window is shown

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void BitBtn1Click();
};

extern formy::OknoGlobalne<TForm7> Form7;
