#pragma once
// Cash-register information window.
#include "forms/form.h"

class TForm19 : public formy::Formularz {
public:
    TForm19();

    // Opening steps, run by the main window before it shows the window modally, whether or not
    // the register answered its check (kasaOdpowiada): only an answering register is read.
    void Otworz(bool kasaOdpowiada);
};

extern TForm19* Form19;
