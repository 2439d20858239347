#pragma once
// Offline shortcut-key editor.
#include "forms/form.h"

class TForm72 : public formy::Formularz {
public:
    TForm72();
};

extern TForm72* Form72;
