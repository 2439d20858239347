#pragma once
// Periodic-report dialog of the printers.
#include "forms/form.h"

class TForm12 : public formy::Formularz {
public:
    TForm12();

    // Opening steps before each showing.
    void Otworz();
};

extern TForm12* Form12;
