#pragma once
// Cash-register information window.
#include "forms/form.h"

class TForm19 : public formy::Formularz {
public:
    TForm19();
};

extern TForm19* Form19;
