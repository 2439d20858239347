#pragma once
// Reads payment-form records.
#include "forms/form.h"

class TForm40 : public formy::Formularz {
public:
    TForm40();
};

extern TForm40* Form40;
