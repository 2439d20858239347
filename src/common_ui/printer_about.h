#pragma once
// About box of the printer windows.
#include <string>

#include "forms/form.h"

class TForm18 : public formy::Formularz {
public:
    TForm18();

    // Opening steps: the program version and the opening window's text of supported devices
    // (Windows-1250).
    void Otworz(const std::string& urzadzenia);
};

extern TForm18* Form18;
