#pragma once
// Daily-report dialog of the printers.
#include "forms/form.h"

class TForm10 : public formy::Formularz {
public:
    TForm10();

    // Opening steps before each showing.
    void Otworz();
};

extern TForm10* Form10;
