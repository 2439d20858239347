#pragma once
// Receipt control-number verification.
#include "forms/form.h"

class TWeryfikacjaParagonu : public formy::Formularz {
public:
    TWeryfikacjaParagonu();

    // Opening steps before each showing.
    void Otworz();
};

extern TWeryfikacjaParagonu* WeryfikacjaParagonu;
