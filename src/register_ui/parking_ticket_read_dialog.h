#pragma once
// Reads parking-ticket records.
#include "forms/form.h"

class TForm63 : public formy::Formularz {
public:
    TForm63();
};

extern TForm63* Form63;
