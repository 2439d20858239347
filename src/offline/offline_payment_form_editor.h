#pragma once
// Offline payment-form editor.
#include "forms/form.h"

class TForm71 : public formy::Formularz {
public:
    TForm71();
};

extern TForm71* Form71;
