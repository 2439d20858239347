#pragma once
// Clock dialog of the printers.
#include "forms/form.h"

class TForm7 : public formy::Formularz {
public:
    TForm7();
};

extern TForm7* Form7;
