#pragma once
// Programs goods records.
#include "forms/form.h"

class TForm28 : public formy::Formularz {
public:
    TForm28();

    // Opening steps, run by the main window after the register check, before it shows the
    // dialog modally.
    void Otworz();
};

extern TForm28* Form28;
