#pragma once
// Reads package records.
#include "forms/form.h"

class TForm37 : public formy::Formularz {
public:
    TForm37();

    // Opening steps, run by the main window after the register check, before it shows the
    // dialog modally.
    void Otworz();
};

extern TForm37* Form37;
