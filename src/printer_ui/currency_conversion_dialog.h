#pragma once
// Conversion rate of the accounting currency.
#include "forms/form.h"

class TPrzeliczanie : public formy::Formularz {
public:
    TPrzeliczanie();
};

extern TPrzeliczanie* Przeliczanie;
