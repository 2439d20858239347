#pragma once
// VAT-rate dialog of the printers: the seven rates A to G as text, the question before
// programming the rates the printer already holds, and VAT-rate files of "STAWKI" (the
// VELMIRA rate command, or the KORVAN "vatset" frame).
#include <array>
#include <optional>
#include <string>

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

    // Opening steps: the rate edits filled with the rates read from the printer now; from the
    // VELMIRA window with the result of its link check (after a good check, fields 13 to 19 of a
    // fresh printer-information read, kept for OK to compare with), from the KORVAN window with
    // fields 4 to 10 of StatusFiskalnyDf when DfSfsk answers. Without rates read now every edit
    // shows "00,00"; only the offline KORVAN window (model "KRATO OFFLINE"), where rate files are
    // prepared, leaves the edits as they were.
    void Otworz(ZOkna okno, bool drukarkaOdpowiada = true);

    std::array<QLineEdit*, 7> Edit{};         // Edit1..Edit7, rates A to G as typed
    QPushButton* BitBtn1 = nullptr;           // program
    QPushButton* BitBtn2 = nullptr;           // close
    QPushButton* BitBtn3 = nullptr;           // load a rate file
    QPushButton* BitBtn5 = nullptr;           // save a rate file
    formy::PolePytania* GroupBox1 = nullptr;  // "Podane stawki są już zaprogramowane."

private:
    // OK: programs the rates typed unless the printer holds them already (the question comes up).
    // The KORVAN route compares with the rates it reads now, and sends only when this showing
    // read the rates at its opening or loaded a rate file; the VELMIRA route compares with the
    // rates read when this showing opened. Without them nothing is sent and that is told. With
    // the question up, OK only reads the rates again (KORVAN route).
    void BitBtn1Click();
    void BitBtn3Click();
    void BitBtn5Click();
    // TAK of the question: the rates the edits show now sent again, without a link check.
    void BitBtn6Click();
    // The edits into Rekord<S_D_SETPTU> with till "001" and cashier "SERWIS".
    void StawkiVelmira();

    // The rates of the VELMIRA route's printer read when this showing opened (each opener runs
    // Otworz, which reads them anew).
    std::optional<std::array<std::string, 7>> stawkiOtwarcia_;
    // The KORVAN route's edits have a source in this showing: the opening "sfsk" read answered,
    // or a rate file was loaded.
    bool zrodloKorvan_ = false;
};

extern formy::OknoGlobalne<TForm6> Form6;
