#pragma once
// Programs payment-form records.
#include "forms/form.h"

class TForm39 : public formy::Formularz {
public:
    TForm39();

    // Opening steps, run by the main window after the register check, before it shows the
    // dialog modally.
    void Otworz();
};

extern TForm39* Form39;
