#pragma once
// Cash-state dialog of the VELMIRA printer window: shows the cash state the printer reported.
#include "forms/dialog.h"

class QLineEdit;
class QPushButton;

class TForm13 : public formy::Dialog {
public:
    TForm13();

    // Opening steps from TForm1 after its link check succeeded: a fresh printer-information read
    // (OdczytajInformacjeDrukarki) and Edit1 := the cash state, StatusUrzadzenia field 28. After a
    // failed check TForm1 shows the dialog without them, so Edit1 keeps what it had.
    void Otworz();

    QLineEdit* Edit1;     // the cash state, borderless
    QPushButton* BitBtn1;  // ANULUJ
};

extern formy::OknoGlobalne<TForm13> Form13;
