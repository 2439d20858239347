#pragma once
// Reads goods records of the VOLO model.
#include "forms/form.h"

class TForm52 : public formy::Formularz {
public:
    TForm52();
};

extern TForm52* Form52;
