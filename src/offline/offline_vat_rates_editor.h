#pragma once
// Offline VAT-rate editor.
#include "forms/form.h"

class TForm76 : public formy::Formularz {
public:
    TForm76();
};

extern TForm76* Form76;
