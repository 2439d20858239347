#pragma once
// Archives the whole register to a file and restores it.
#include "forms/form.h"

class TForm59 : public formy::Formularz {
public:
    TForm59();
};

extern TForm59* Form59;
