#pragma once
// Programs goods records of the VOLO model.
#include "forms/form.h"

class TForm51 : public formy::Formularz {
public:
    TForm51();
};

extern TForm51* Form51;
