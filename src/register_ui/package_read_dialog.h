#pragma once
// Reads package records.
#include "forms/form.h"

class TForm37 : public formy::Formularz {
public:
    TForm37();
};

extern TForm37* Form37;
