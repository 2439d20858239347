#pragma once
// Service-date dialog of VELMIRA-protocol printers.
#include "forms/form.h"

class TForm8 : public formy::Formularz {
public:
    TForm8();

    // Opening steps before each showing.
    void Otworz();
};

extern TForm8* Form8;
