#pragma once
// Monthly-report dialog of the printers.
#include "forms/form.h"

class TForm11 : public formy::Formularz {
public:
    TForm11();

    // Opening steps before each showing.
    void Otworz();
};

extern TForm11* Form11;
