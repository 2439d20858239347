#pragma once
// Programs discount and markup records.
#include "forms/form.h"

class TForm33 : public formy::Formularz {
public:
    TForm33();
};

extern TForm33* Form33;
