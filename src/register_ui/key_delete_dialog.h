#pragma once
// Deletes shortcut-key records.
#include "forms/form.h"

class TForm44 : public formy::Formularz {
public:
    TForm44();
};

extern TForm44* Form44;
