#pragma once
// Printer information window of the older VELMIRA models.
#include "forms/form.h"

class QFrame;

class TForm3 : public formy::Formularz {
public:
    TForm3();

    // Fills the labels from the printer (VELMIRA window).
    void Otworz();

    // The electronic-copy lines, hidden until a model that has them is connected.
    QFrame* Panel1;
};

extern TForm3* Form3;
