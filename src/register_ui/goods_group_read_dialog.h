#pragma once
// Reads goods-group records.
#include "forms/form.h"

class TForm61 : public formy::Formularz {
public:
    TForm61();
};

extern TForm61* Form61;
