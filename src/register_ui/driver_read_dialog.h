#pragma once
// Reads driver records of the VOLO model.
#include "forms/form.h"

class TForm46 : public formy::Formularz {
public:
    TForm46();
};

extern TForm46* Form46;
