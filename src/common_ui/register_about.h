#pragma once
// About box of the cash-register and offline windows.
#include "forms/form.h"

class TForm26 : public formy::Formularz {
public:
    TForm26();
};

extern TForm26* Form26;
