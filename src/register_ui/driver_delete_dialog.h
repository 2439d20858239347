#pragma once
// Deletes driver records of the VOLO model.
#include "forms/form.h"

class TForm47 : public formy::Formularz {
public:
    TForm47();
};

extern TForm47* Form47;
