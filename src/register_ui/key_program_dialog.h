#pragma once
// Programs shortcut-key records.
#include "forms/form.h"

class TForm42 : public formy::Formularz {
public:
    TForm42();
};

extern TForm42* Form42;
