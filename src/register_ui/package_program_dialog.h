#pragma once
// Programs package records.
#include "forms/form.h"

class TForm36 : public formy::Formularz {
public:
    TForm36();

    // Opening steps, run by the main window after the register check, before it shows the
    // dialog modally.
    void Otworz();
};

extern TForm36* Form36;
