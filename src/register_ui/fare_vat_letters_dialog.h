#pragma once
// Fare VAT-letter dialog of the VOLO model.
#include "forms/form.h"

class TForm23 : public formy::Formularz {
public:
    TForm23();

    // Opening steps, run by the main window before it shows the window modally, whether or not
    // the register answered its check (kasaOdpowiada): only an answering register is read.
    void Otworz(bool kasaOdpowiada);
};

extern TForm23* Form23;
