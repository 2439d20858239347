#pragma once
// Programs package records.
#include "forms/form.h"

class TForm36 : public formy::Formularz {
public:
    TForm36();
};

extern TForm36* Form36;
