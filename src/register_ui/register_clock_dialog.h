#pragma once
// Clock dialog of the cash registers.
#include "forms/form.h"

class TForm22 : public formy::Formularz {
public:
    TForm22();

    // Opening steps, run by the main window before it shows the window modally, whether or not
    // the register answered its check (kasaOdpowiada): only an answering register is read.
    void Otworz(bool kasaOdpowiada);
};

extern TForm22* Form22;
