#pragma once
// Change of the accounting currency.
#include "forms/form.h"

class TZmianaWalutyEwidencyjnej : public formy::Formularz {
public:
    TZmianaWalutyEwidencyjnej();
};

extern TZmianaWalutyEwidencyjnej* ZmianaWalutyEwidencyjnej;
