#pragma once
// Conversion rate of the accounting currency.
#include "forms/form.h"

class TPrzeliczanie : public formy::Formularz {
public:
    TPrzeliczanie();

    // Opening steps: the conversion settings read (CurrRateGet) into the dialog. False when the
    // read failed (reported here): the dialog is then not shown.
    bool Otworz();
};

extern TPrzeliczanie* Przeliczanie;
