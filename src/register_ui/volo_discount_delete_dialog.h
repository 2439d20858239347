#pragma once
// Deletes discount records of the VOLO model.
#include "forms/form.h"

class TForm50 : public formy::Formularz {
public:
    TForm50();
};

extern TForm50* Form50;
