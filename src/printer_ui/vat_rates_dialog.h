#pragma once
// VAT-rate dialog of the printers.
#include "forms/form.h"
#include "printer_ui/opener.h"

class TForm6 : public formy::Formularz {
public:
    TForm6();

    // Opening steps: the rate edits filled from the printer; from the VELMIRA window (after its
    // link check succeeded) with fields 13 to 19 of a fresh printer-information read, from the
    // KORVAN window with fields 4 to 10 of StatusFiskalnyDf when DfSfsk answers.
    void Otworz(ZOkna okno);
};

extern TForm6* Form6;
