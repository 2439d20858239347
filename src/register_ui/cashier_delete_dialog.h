#pragma once
// Deletes cashier records.
#include "forms/form.h"

class TForm32 : public formy::Formularz {
public:
    TForm32();

    // Opening steps, run by the main window after the register check, before it shows the
    // dialog modally.
    void Otworz();
};

extern TForm32* Form32;
