#pragma once
// VAT-rate dialog of the printers.
#include "forms/form.h"

class TForm6 : public formy::Formularz {
public:
    TForm6();
};

extern TForm6* Form6;
