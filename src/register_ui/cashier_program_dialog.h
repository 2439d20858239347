#pragma once
// Programs cashier records.
#include "forms/form.h"

class TForm30 : public formy::Formularz {
public:
    TForm30();
};

extern TForm30* Form30;
