#pragma once
// Error list of the Lirso 3.01 cash register.
#include "forms/form.h"

class TForm24_jx : public formy::Formularz {
public:
    TForm24_jx();
};

extern TForm24_jx* Form24_jx;
