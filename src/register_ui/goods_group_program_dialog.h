#pragma once
// Programs goods-group records.
#include "forms/form.h"

class TForm60 : public formy::Formularz {
public:
    TForm60();
};

extern TForm60* Form60;
