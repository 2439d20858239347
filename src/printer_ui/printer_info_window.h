#pragma once
// Printer information window of the older VELMIRA-protocol models: mode, dates, unique number,
// firmware, counters, receipt totals, VAT rates and, for the "-A" models, the electronic copy's
// free space. It only shows what Otworz read.
#include <array>

#include "forms/dialog.h"
#include "printer_ui/printer_info.h"

class QFrame;
class QPushButton;

class TForm3 : public formy::Dialog {
public:
    TForm3();

    // Fills the labels from the records the VELMIRA window's queries have just filled, each only
    // when its query answered now (odczyty; "-----" otherwise); the models with a separate
    // zero-totals state get it queried, judged from this showing's answers and shown in Label13.
    void Otworz(const OdczytyVelmira& odczyty = {});

    QLabel* Label12;  // working mode
    QLabel* Label21;  // fiscalisation date
    QLabel* Label29;  // last fiscal-memory record
    QLabel* Label30;  // unique number
    QLabel* Label31;  // firmware
    QLabel* Label38;  // receipts in the totals
    QLabel* Label39;  // RAM resets
    QLabel* Label48;  // daily reports
    QLabel* Label13;  // "Zerowe" or "Niezerowe", hidden until a model that has it is read
    std::array<QLabel*, 7> Totalizery{};  // receipt totals A..G: Label14..Label20
    std::array<QLabel*, 7> Stawki{};      // VAT rates A..G: Label32, 33, 34, 6, 35, 36, 37

    // The electronic-copy lines, hidden until a model that has them is connected.
    QFrame* Panel1;
    QLabel* Label50;  // free space of the copy buffer
    QLabel* Label52;  // free space on the copy medium
    QPushButton* BitBtn1;
};

extern formy::OknoGlobalne<TForm3> Form3;
