#pragma once
// Deletes discount and markup records.
#include "forms/form.h"

class TForm35 : public formy::Formularz {
public:
    TForm35();
};

extern TForm35* Form35;
