#pragma once
// Reads shortcut-key records.
#include "forms/form.h"

class TForm43 : public formy::Formularz {
public:
    TForm43();

    // Opening steps, run by the main window after the register check, before it shows the
    // dialog modally.
    void Otworz();
};

extern TForm43* Form43;
