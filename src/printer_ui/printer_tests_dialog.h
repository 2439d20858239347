#pragma once
// Tests dialog of VELMIRA-protocol printers.
#include "forms/form.h"

class TForm16 : public formy::Formularz {
public:
    TForm16();

    // Opening steps before each showing.
    void Otworz();
};

extern TForm16* Form16;
