#pragma once
// Offline goods editor.
#include "forms/form.h"

class TForm67 : public formy::Formularz {
public:
    TForm67();
};

extern TForm67* Form67;
