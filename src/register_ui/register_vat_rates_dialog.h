#pragma once
// VAT-rate dialog of the cash registers.
#include "forms/form.h"

class TForm21 : public formy::Formularz {
public:
    TForm21();
};

extern TForm21* Form21;
