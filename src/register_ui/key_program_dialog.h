#pragma once
// Programs shortcut-key records.
#include "forms/form.h"

class TForm42 : public formy::Formularz {
public:
    TForm42();

    // Opening steps, run by the main window after the register check, before it shows the
    // dialog modally.
    void Otworz();
};

extern TForm42* Form42;
