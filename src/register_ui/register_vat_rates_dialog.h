#pragma once
// VAT-rate dialog of the cash registers.
#include "forms/form.h"

class TForm21 : public formy::Formularz {
public:
    TForm21();

    // Opening steps, run by the main window before it shows the window modally, whether or not
    // the register answered its check (kasaOdpowiada): only an answering register is read.
    void Otworz(bool kasaOdpowiada);
};

extern TForm21* Form21;
