#pragma once
// Service-date dialog of the cash registers.
#include "forms/form.h"

class TForm65 : public formy::Formularz {
public:
    TForm65();

    // Opening steps, run by the main window before it shows the window modally, whether or not
    // the register answered its check (kasaOdpowiada): only an answering register is read.
    void Otworz(bool kasaOdpowiada);
};

extern TForm65* Form65;
