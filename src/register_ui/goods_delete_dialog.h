#pragma once
// Deletes goods records.
#include "forms/form.h"

class TForm27 : public formy::Formularz {
public:
    TForm27();
};

extern TForm27* Form27;
