#pragma once
// Reads parking-ticket records.
#include "forms/form.h"

class TForm63 : public formy::Formularz {
public:
    TForm63();

    // Opening steps, run by the main window after the register check, before it shows the
    // dialog modally.
    void Otworz();
};

extern TForm63* Form63;
