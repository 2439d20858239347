#pragma once
// VAT-rate dialog of the printers: the seven rates A to G as text, the question before
// programming the rates the printer already holds, and VAT-rate files of "STAWKI" (the
// VELMIRA rate command, or the KORVAN "vatset" frame).
#include <array>

#include "forms/dialog.h"
#include "printer_ui/opener.h"

class QLineEdit;
class QPushButton;

namespace formy {
class PolePytania;
}

class TForm6 : public formy::Dialog {
public:
    TForm6();

    // Opening steps: the rate edits filled from the printer; from the VELMIRA window (after its
    // link check succeeded) with fields 13 to 19 of a fresh printer-information read, from the
    // KORVAN window with fields 4 to 10 of StatusFiskalnyDf when DfSfsk answers.
    void Otworz(ZOkna okno);

    std::array<QLineEdit*, 7> Edit{};         // Edit1..Edit7, rates A to G as typed
    QPushButton* BitBtn1 = nullptr;           // program
    QPushButton* BitBtn2 = nullptr;           // close
    QPushButton* BitBtn3 = nullptr;           // load a rate file
    QPushButton* BitBtn5 = nullptr;           // save a rate file
    formy::PolePytania* GroupBox1 = nullptr;  // "Podane stawki są już zaprogramowane."

private:
    void BitBtn1Click();
    void BitBtn3Click();
    void BitBtn5Click();
    // TAK of the question: the rates sent again, without a link check.
    void BitBtn6Click();
    // The edits into Rekord<S_D_SETPTU> with till "001" and cashier "SERWIS".
    void StawkiVelmira();
};

extern formy::OknoGlobalne<TForm6> Form6;
