#pragma once
// Customer display of KORVAN-protocol printers.
#include "forms/form.h"

class TForm78 : public formy::Formularz {
public:
    TForm78();

    // Opening steps before each showing.
    void Otworz();
};

extern TForm78* Form78;
