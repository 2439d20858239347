#pragma once
// Blocked-goods and database check of the printers.
#include "forms/form.h"

class TForm14 : public formy::Formularz {
public:
    TForm14();

    // Opening steps before each showing.
    void Otworz();
};

extern TForm14* Form14;
