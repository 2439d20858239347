#pragma once
// Programs shortcut-key records of the Lirso 3.01 register.
#include "forms/form.h"

class TForm42_jx : public formy::Formularz {
public:
    TForm42_jx();

    // Opening steps, run by the main window after the register check, before it shows the
    // dialog modally.
    void Otworz();
};

extern TForm42_jx* Form42_jx;
