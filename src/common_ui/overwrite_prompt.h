#pragma once
// Asks whether an existing file is overwritten.
#include "forms/form.h"

class TForm58 : public formy::Formularz {
public:
    TForm58();
};

extern TForm58* Form58;
