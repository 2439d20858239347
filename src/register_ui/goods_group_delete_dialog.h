#pragma once
// Deletes goods-group records.
#include "forms/form.h"

class TForm62 : public formy::Formularz {
public:
    TForm62();
};

extern TForm62* Form62;
