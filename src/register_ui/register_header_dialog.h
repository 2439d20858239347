#pragma once
// Receipt-header dialog of the cash registers.
#include "forms/form.h"

class TForm20 : public formy::Formularz {
public:
    TForm20();
};

extern TForm20* Form20;
