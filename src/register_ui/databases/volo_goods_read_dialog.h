#pragma once
// Reads goods records of the VOLO model.
#include "forms/form.h"

class TForm52 : public formy::Formularz {
public:
    TForm52();

    // Opening steps, run by the main window after the register check, before it shows the
    // dialog modally.
    void Otworz();
};

extern TForm52* Form52;
