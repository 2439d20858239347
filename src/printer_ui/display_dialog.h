#pragma once
// Customer display of VELMIRA-protocol printers.
#include "forms/form.h"

class TForm57 : public formy::Formularz {
public:
    TForm57();

    // Opening steps before each showing.
    void Otworz();
};

extern TForm57* Form57;
