#pragma once
// About box of the printer windows.
#include "forms/form.h"

class TForm18 : public formy::Formularz {
public:
    TForm18();
};

extern TForm18* Form18;
