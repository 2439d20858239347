#pragma once
// Offline cashier editor.
#include "forms/form.h"

class TForm68 : public formy::Formularz {
public:
    TForm68();
};

extern TForm68* Form68;
