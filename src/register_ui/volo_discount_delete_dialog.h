#pragma once
// Deletes discount records of the VOLO model.
#include "forms/form.h"

class TForm50 : public formy::Formularz {
public:
    TForm50();

    // Opening steps, run by the main window after the register check, before it shows the
    // dialog modally.
    void Otworz();
};

extern TForm50* Form50;
