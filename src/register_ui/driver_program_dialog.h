#pragma once
// Programs driver records of the VOLO model.
#include "forms/form.h"

class TForm45 : public formy::Formularz {
public:
    TForm45();
};

extern TForm45* Form45;
