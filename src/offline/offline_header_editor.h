#pragma once
// Offline receipt-header editor.
#include "forms/form.h"

class TForm75 : public formy::Formularz {
public:
    TForm75();
};

extern TForm75* Form75;
