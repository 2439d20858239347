#pragma once
// Goods sale check of the printers.
#include "forms/form.h"

class TForm54 : public formy::Formularz {
public:
    TForm54();

    // Opening steps before each showing.
    void Otworz();
};

extern TForm54* Form54;
