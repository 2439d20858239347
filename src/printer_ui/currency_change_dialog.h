#pragma once
// Change of the accounting currency.
#include "forms/form.h"

class TZmianaWalutyEwidencyjnej : public formy::Formularz {
public:
    TZmianaWalutyEwidencyjnej();

    // Opening steps: the printer clock (RtcGet) and the accounting currency (CurrGet) read into
    // the dialog; a failed currency read is reported and the dialog is shown all the same.
    void Otworz();
};

extern TZmianaWalutyEwidencyjnej* ZmianaWalutyEwidencyjnej;
