#pragma once
// Programs a database of the register from a file.
#include "forms/form.h"

class TForm56 : public formy::Formularz {
public:
    TForm56();
};

extern TForm56* Form56;
