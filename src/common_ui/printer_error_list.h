#pragma once
// Error list of the printers.
#include "forms/form.h"

class TForm15 : public formy::Formularz {
public:
    TForm15();
};

extern TForm15* Form15;
