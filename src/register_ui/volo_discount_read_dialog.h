#pragma once
// Reads discount records of the VOLO model.
#include "forms/form.h"

class TForm49 : public formy::Formularz {
public:
    TForm49();

    // Opening steps, run by the main window after the register check, before it shows the
    // dialog modally.
    void Otworz();
};

extern TForm49* Form49;
