#pragma once
// Programs discount records of the VOLO model.
#include "forms/form.h"

class TForm48 : public formy::Formularz {
public:
    TForm48();

    // Opening steps, run by the main window after the register check, before it shows the
    // dialog modally.
    void Otworz();
};

extern TForm48* Form48;
