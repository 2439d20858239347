#pragma once
// Programs goods records of the VOLO model.
#include "forms/form.h"

class TForm51 : public formy::Formularz {
public:
    TForm51();

    // Opening steps, run by the main window after the register check, before it shows the
    // dialog modally.
    void Otworz();
};

extern TForm51* Form51;
