#pragma once
// Deletes goods records of the VOLO model.
#include "forms/form.h"

class TForm53 : public formy::Formularz {
public:
    TForm53();

    // Opening steps, run by the main window after the register check, before it shows the
    // dialog modally.
    void Otworz();
};

extern TForm53* Form53;
