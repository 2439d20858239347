#pragma once
// Reads discount and markup records.
#include "forms/form.h"

class TForm34 : public formy::Formularz {
public:
    TForm34();

    // Opening steps, run by the main window after the register check, before it shows the
    // dialog modally.
    void Otworz();
};

extern TForm34* Form34;
