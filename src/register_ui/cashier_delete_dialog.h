#pragma once
// Deletes cashier records.
#include "forms/form.h"

class TForm32 : public formy::Formularz {
public:
    TForm32();
};

extern TForm32* Form32;
