#pragma once
// Reads discount and markup records.
#include "forms/form.h"

class TForm34 : public formy::Formularz {
public:
    TForm34();
};

extern TForm34* Form34;
