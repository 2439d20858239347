#pragma once
// Cable and connector diagrams of the cash registers.
#include "forms/form.h"

class TForm25 : public formy::Formularz {
public:
    TForm25();
};

extern TForm25* Form25;
