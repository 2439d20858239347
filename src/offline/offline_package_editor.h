#pragma once
// Offline package editor.
#include "forms/form.h"

class TForm70 : public formy::Formularz {
public:
    TForm70();
};

extern TForm70* Form70;
