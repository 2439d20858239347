#pragma once
// Reads driver records of the VOLO model.
#include "forms/form.h"

class TForm46 : public formy::Formularz {
public:
    TForm46();

    // Opening steps, run by the main window after the register check, before it shows the
    // dialog modally.
    void Otworz();
};

extern TForm46* Form46;
