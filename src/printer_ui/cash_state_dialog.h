#pragma once
// Cash-state dialog of the printers.
#include "forms/form.h"

class TForm13 : public formy::Formularz {
public:
    TForm13();
};

extern TForm13* Form13;
