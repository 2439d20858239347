#pragma once
// Programs cashier records.
#include "forms/form.h"

class TForm30 : public formy::Formularz {
public:
    TForm30();

    // Opening steps, run by the main window after the register check, before it shows the
    // dialog modally.
    void Otworz();
};

extern TForm30* Form30;
