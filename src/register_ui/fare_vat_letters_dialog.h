#pragma once
// Fare VAT-letter dialog of the VOLO model.
#include "forms/form.h"

class TForm23 : public formy::Formularz {
public:
    TForm23();
};

extern TForm23* Form23;
