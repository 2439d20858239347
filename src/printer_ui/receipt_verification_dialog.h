#pragma once
// Receipt control-number verification.
#include "forms/form.h"

class TWeryfikacjaParagonu : public formy::Formularz {
public:
    TWeryfikacjaParagonu();
};

extern TWeryfikacjaParagonu* WeryfikacjaParagonu;
