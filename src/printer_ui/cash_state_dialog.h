#pragma once
// Cash-state dialog of the VELMIRA printer window: shows the cash state the printer reported.
#include "forms/dialog.h"

class QLineEdit;
class QPushButton;

class TForm13 : public formy::Dialog {
public:
    TForm13();

    // Opening steps from TForm1 with the result of its link check: after a good check, a fresh
    // printer-information read (OdczytajInformacjeDrukarki) and Edit1 := the cash state,
    // StatusUrzadzenia field 28. Without that read (no check, no answer, an error) Edit1 shows
    // "-----", never a state an earlier read left.
    void Otworz(bool drukarkaOdpowiada);

    QLineEdit* Edit1;     // the cash state, borderless
    QPushButton* BitBtn1;  // ANULUJ
};

extern formy::OknoGlobalne<TForm13> Form13;
