#pragma once
// Header dialog of KORVAN-protocol printers; created and freed for each use.
#include "forms/form.h"

class TForm4_df : public formy::Formularz {
public:
    TForm4_df();
};

extern TForm4_df* Form4_df;
