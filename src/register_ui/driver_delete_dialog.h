#pragma once
// Deletes driver records of the VOLO model.
#include "forms/form.h"

class TForm47 : public formy::Formularz {
public:
    TForm47();

    // Opening steps, run by the main window after the register check, before it shows the
    // dialog modally.
    void Otworz();
};

extern TForm47* Form47;
