#pragma once
// Printer information window of the newer models.
#include "forms/form.h"
#include "printer_ui/opener.h"

class QFrame;

class TForm3_df : public formy::Formularz {
public:
    TForm3_df();

    // Fills the labels from the printer, by the protocol of the window that opens it.
    void Otworz(ZOkna okno);

    // The electronic-copy lines (top 339, or 310 when Panel2 is hidden) and the line
    // "Liczba zmian stawek VAT" (top 310); both hidden until a model that has them is connected.
    QFrame* Panel1;
    QFrame* Panel2;
};

extern TForm3_df* Form3_df;
