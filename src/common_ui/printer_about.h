#pragma once
// About box of the printer windows.
//
//     Form18->Otworz(urzadzenia);   // "O programie" of each printer main window, its own text
//     Form18->ShowModal();
#include <string>

#include "common_ui/about_window.h"

class TForm18 : public OknoOProgramie {
public:
    TForm18() : OknoOProgramie("Form18", "Autor programu") {}

    // Opening steps: the program's version and the opening window's text of supported devices
    // (Windows-1250).
    void Otworz(const std::string& urzadzenia);
};

extern formy::OknoGlobalne<TForm18> Form18;
