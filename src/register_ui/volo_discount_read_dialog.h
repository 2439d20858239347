#pragma once
// Reads discount records of the VOLO model.
#include "forms/form.h"

class TForm49 : public formy::Formularz {
public:
    TForm49();
};

extern TForm49* Form49;
