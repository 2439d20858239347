#pragma once
// Monthly-report dialog of the printers.
#include "forms/form.h"

class TForm11 : public formy::Formularz {
public:
    TForm11();
};

extern TForm11* Form11;
