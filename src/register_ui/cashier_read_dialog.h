#pragma once
// Reads cashier records.
#include "forms/form.h"

class TForm31 : public formy::Formularz {
public:
    TForm31();
};

extern TForm31* Form31;
