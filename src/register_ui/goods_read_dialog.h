#pragma once
// Reads goods records.
#include "forms/form.h"

class TForm29 : public formy::Formularz {
public:
    TForm29();
};

extern TForm29* Form29;
