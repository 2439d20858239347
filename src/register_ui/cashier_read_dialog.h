#pragma once
// Reads cashier records.
#include "forms/form.h"

class TForm31 : public formy::Formularz {
public:
    TForm31();

    // Opening steps, run by the main window after the register check, before it shows the
    // dialog modally.
    void Otworz();
};

extern TForm31* Form31;
