#pragma once
// About box of the cash-register and offline windows.
//
//     Form26->Otworz(opisUrzadzen);   // "O programie" of those windows, each its own text
//     Form26->ShowModal();
#include <QString>

#include "common_ui/about_window.h"

class TForm26 : public OknoOProgramie {
public:
    TForm26() : OknoOProgramie("Form26", "Autor Programu") {}

    // Opening steps: the program's version and the text naming the devices the opening window
    // serves.
    void Otworz(const QString& opisUrzadzen) { UstawWersjeIKomentarz(opisUrzadzen); }
};

extern formy::OknoGlobalne<TForm26> Form26;
