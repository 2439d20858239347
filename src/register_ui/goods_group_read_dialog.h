#pragma once
// Reads goods-group records.
#include "forms/form.h"

class TForm61 : public formy::Formularz {
public:
    TForm61();

    // Opening steps, run by the main window after the register check, before it shows the
    // dialog modally.
    void Otworz();
};

extern TForm61* Form61;
