#pragma once
// Cable diagrams of the printers.
#include "forms/form.h"

class TForm17 : public formy::Formularz {
public:
    TForm17();

    // Opening steps before each showing.
    void Otworz();
};

extern TForm17* Form17;
