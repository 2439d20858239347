#pragma once
// Programs driver records of the VOLO model.
#include "forms/form.h"

class TForm45 : public formy::Formularz {
public:
    TForm45();

    // Opening steps, run by the main window after the register check, before it shows the
    // dialog modally.
    void Otworz();
};

extern TForm45* Form45;
