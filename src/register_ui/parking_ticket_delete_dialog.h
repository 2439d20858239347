#pragma once
// Deletes parking-ticket records.
#include "forms/form.h"

class TForm64 : public formy::Formularz {
public:
    TForm64();

    // Opening steps, run by the main window after the register check, before it shows the
    // dialog modally.
    void Otworz();
};

extern TForm64* Form64;
