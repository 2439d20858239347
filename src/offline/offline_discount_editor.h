#pragma once
// Offline discount and markup editor.
#include "forms/form.h"

class TForm69 : public formy::Formularz {
public:
    TForm69();
};

extern TForm69* Form69;
