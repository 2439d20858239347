#pragma once
// Offline goods-group editor.
#include "forms/form.h"

class TForm73 : public formy::Formularz {
public:
    TForm73();
};

extern TForm73* Form73;
