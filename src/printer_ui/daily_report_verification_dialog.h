#pragma once
// Daily-report control-number verification.
#include "forms/form.h"

class TWeryfikacjaRaportuDobowego : public formy::Formularz {
public:
    TWeryfikacjaRaportuDobowego();

    // Opening steps before each showing.
    void Otworz();
};

extern TWeryfikacjaRaportuDobowego* WeryfikacjaRaportuDobowego;
