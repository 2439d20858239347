#pragma once
// Header dialog of KORVAN-protocol printers; created and freed for each use.
#include "forms/form.h"

class TForm4_df : public formy::Formularz {
public:
    TForm4_df();

    // Opening steps of the new window, before its one showing.
    void Otworz();
};

extern TForm4_df* Form4_df;
