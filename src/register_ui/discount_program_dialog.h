#pragma once
// Programs discount and markup records.
#include "forms/form.h"

class TForm33 : public formy::Formularz {
public:
    TForm33();

    // Opening steps, run by the main window after the register check, before it shows the
    // dialog modally.
    void Otworz();
};

extern TForm33* Form33;
