#pragma once
// Deletes shortcut-key records.
#include "forms/form.h"

class TForm44 : public formy::Formularz {
public:
    TForm44();

    // Opening steps, run by the main window after the register check, before it shows the
    // dialog modally.
    void Otworz();
};

extern TForm44* Form44;
