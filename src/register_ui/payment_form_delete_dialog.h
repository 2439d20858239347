#pragma once
// Deletes payment-form records.
#include "forms/form.h"

class TForm41 : public formy::Formularz {
public:
    TForm41();

    // Opening steps, run by the main window after the register check, before it shows the
    // dialog modally.
    void Otworz();
};

extern TForm41* Form41;
