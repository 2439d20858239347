#pragma once
// Deletes goods records.
#include "forms/form.h"

class TForm27 : public formy::Formularz {
public:
    TForm27();

    // Opening steps, run by the main window after the register check, before it shows the
    // dialog modally.
    void Otworz();
};

extern TForm27* Form27;
