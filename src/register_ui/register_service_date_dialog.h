#pragma once
// Service-date dialog of the cash registers.
#include "forms/form.h"

class TForm65 : public formy::Formularz {
public:
    TForm65();
};

extern TForm65* Form65;
