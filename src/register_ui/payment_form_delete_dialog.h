#pragma once
// Deletes payment-form records.
#include "forms/form.h"

class TForm41 : public formy::Formularz {
public:
    TForm41();
};

extern TForm41* Form41;
