#pragma once
// Goods sale check of the printers.
#include "forms/form.h"

class TForm54 : public formy::Formularz {
public:
    TForm54();
};

extern TForm54* Form54;
