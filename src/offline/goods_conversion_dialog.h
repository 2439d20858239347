#pragma once
// Converts a goods database between register models.
#include "forms/form.h"

class TForm74 : public formy::Formularz {
public:
    TForm74();
};

extern TForm74* Form74;
