#pragma once
// Tests dialog of VELMIRA-protocol printers.
#include "forms/form.h"

class TForm16 : public formy::Formularz {
public:
    TForm16();
};

extern TForm16* Form16;
