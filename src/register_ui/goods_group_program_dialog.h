#pragma once
// Programs goods-group records.
#include "forms/form.h"

class TForm60 : public formy::Formularz {
public:
    TForm60();

    // Opening steps, run by the main window after the register check, before it shows the
    // dialog modally.
    void Otworz();
};

extern TForm60* Form60;
