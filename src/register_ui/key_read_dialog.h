#pragma once
// Reads shortcut-key records.
#include "forms/form.h"

class TForm43 : public formy::Formularz {
public:
    TForm43();
};

extern TForm43* Form43;
