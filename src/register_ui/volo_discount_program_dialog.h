#pragma once
// Programs discount records of the VOLO model.
#include "forms/form.h"

class TForm48 : public formy::Formularz {
public:
    TForm48();
};

extern TForm48* Form48;
