#pragma once
// Receipt-header dialog of the cash registers.
#include "forms/form.h"

class TForm20 : public formy::Formularz {
public:
    TForm20();

    // Opening steps, run by the main window before it shows the window modally, whether or not
    // the register answered its check (kasaOdpowiada): only an answering register is read.
    void Otworz(bool kasaOdpowiada);
};

extern TForm20* Form20;
