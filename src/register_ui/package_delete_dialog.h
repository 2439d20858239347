#pragma once
// Deletes package records.
#include "forms/form.h"

class TForm38 : public formy::Formularz {
public:
    TForm38();

    // Opening steps, run by the main window after the register check, before it shows the
    // dialog modally.
    void Otworz();
};

extern TForm38* Form38;
