#pragma once
// Reads goods records.
#include "forms/form.h"

class TForm29 : public formy::Formularz {
public:
    TForm29();

    // Opening steps, run by the main window after the register check, before it shows the
    // dialog modally.
    void Otworz();
};

extern TForm29* Form29;
