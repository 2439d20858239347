#pragma once
// Saves a database of the register to a file.
#include "forms/form.h"

class TForm55 : public formy::Formularz {
public:
    TForm55();
};

extern TForm55* Form55;
