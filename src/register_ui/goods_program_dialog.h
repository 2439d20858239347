#pragma once
// Programs goods records.
#include "forms/form.h"

class TForm28 : public formy::Formularz {
public:
    TForm28();
};

extern TForm28* Form28;
