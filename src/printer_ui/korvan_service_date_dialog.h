#pragma once
// Service-date dialog of KORVAN-protocol printers; created and freed for each use.
#include "forms/form.h"

class TForm8_df : public formy::Formularz {
public:
    TForm8_df();

    // Opening steps of the new window, before its one showing.
    void Otworz();
};

extern TForm8_df* Form8_df;
