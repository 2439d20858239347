#pragma once
// Programs shortcut-key records of the Lirso 3.01 register.
#include "forms/form.h"

class TForm42_jx : public formy::Formularz {
public:
    TForm42_jx();
};

extern TForm42_jx* Form42_jx;
