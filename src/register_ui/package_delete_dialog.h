#pragma once
// Deletes package records.
#include "forms/form.h"

class TForm38 : public formy::Formularz {
public:
    TForm38();
};

extern TForm38* Form38;
