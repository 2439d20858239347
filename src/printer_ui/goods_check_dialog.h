#pragma once
// Blocked-goods and database check of the printers.
#include "forms/form.h"

class TForm14 : public formy::Formularz {
public:
    TForm14();
};

extern TForm14* Form14;
