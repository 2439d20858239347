#pragma once
// Deletes goods records of the VOLO model.
#include "forms/form.h"

class TForm53 : public formy::Formularz {
public:
    TForm53();
};

extern TForm53* Form53;
