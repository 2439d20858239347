#pragma once
// Cash-state dialog of the printers.
#include "forms/form.h"

class TForm13 : public formy::Formularz {
public:
    TForm13();

    // Opening steps from TForm1 after its link check succeeded: a fresh printer-information read
    // (OdczytajInformacjeDrukarki) and Edit1 := the cash state, StatusUrzadzenia field 28.
    void Otworz();
};

extern TForm13* Form13;
