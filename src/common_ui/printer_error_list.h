#pragma once
// Error list of the printers.
#include "forms/form.h"

class TForm15 : public formy::Formularz {
public:
    TForm15();

    // Opening steps: the error-number edit takes at most maksDlugosc characters (3 from the
    // VELMIRA printer window, 4 from the KORVAN one).
    void Otworz(int maksDlugosc);
};

extern TForm15* Form15;
