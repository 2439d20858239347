#pragma once
// Status window of KORVAN-protocol printers.
#include "forms/form.h"

class TForm79 : public formy::Formularz {
public:
    TForm79();
};

extern TForm79* Form79;
