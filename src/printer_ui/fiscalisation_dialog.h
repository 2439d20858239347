#pragma once
// Fiscalisation dialog of the printers.
#include "forms/form.h"

class TForm5 : public formy::Formularz {
public:
    TForm5();

    // Opening steps before each showing.
    void Otworz();
};

extern TForm5* Form5;
