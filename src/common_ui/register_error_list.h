#pragma once
// Error list of the cash registers.
#include "forms/form.h"

class TForm24 : public formy::Formularz {
public:
    TForm24();
};

extern TForm24* Form24;
