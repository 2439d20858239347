#pragma once
// Clock dialog of the cash registers.
#include "forms/form.h"

class TForm22 : public formy::Formularz {
public:
    TForm22();
};

extern TForm22* Form22;
