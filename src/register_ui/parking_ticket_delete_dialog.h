#pragma once
// Deletes parking-ticket records.
#include "forms/form.h"

class TForm64 : public formy::Formularz {
public:
    TForm64();
};

extern TForm64* Form64;
