#pragma once
// Programs payment-form records.
#include "forms/form.h"

class TForm39 : public formy::Formularz {
public:
    TForm39();
};

extern TForm39* Form39;
