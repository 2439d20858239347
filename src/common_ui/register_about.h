#pragma once
// About box of the cash-register and offline windows.
#include <QString>

#include "forms/form.h"

class TForm26 : public formy::Formularz {
public:
    TForm26();

    // Opening steps before the window is shown modally: the program's version and the one-line
    // text naming the devices the opening window serves.
    void Otworz(const QString& opisUrzadzen);
};

extern TForm26* Form26;
