#pragma once
// Deletes goods-group records.
#include "forms/form.h"

class TForm62 : public formy::Formularz {
public:
    TForm62();

    // Opening steps, run by the main window after the register check, before it shows the
    // dialog modally.
    void Otworz();
};

extern TForm62* Form62;
