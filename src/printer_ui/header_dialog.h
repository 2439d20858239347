#pragma once
// Receipt-header dialog of VELMIRA-protocol printers.
#include "forms/form.h"

class TForm4 : public formy::Formularz {
public:
    TForm4();

    // Opening steps: the width of the header lines, 20 on the "KORVAN Zuno", else 40.
    void Otworz(int dlugoscLinii);

    // Line width of the header: 20 on the "KORVAN Zuno", else 40 (set before each showing).
    int DlugoscLinii = 40;
};

extern TForm4* Form4;
