#pragma once
// Deletes discount and markup records.
#include "forms/form.h"

class TForm35 : public formy::Formularz {
public:
    TForm35();

    // Opening steps, run by the main window after the register check, before it shows the
    // dialog modally.
    void Otworz();
};

extern TForm35* Form35;
