#pragma once
// Reads payment-form records.
#include "forms/form.h"

class TForm40 : public formy::Formularz {
public:
    TForm40();

    // Opening steps, run by the main window after the register check, before it shows the
    // dialog modally.
    void Otworz();
};

extern TForm40* Form40;
