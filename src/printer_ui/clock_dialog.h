#pragma once
// Clock dialog of the printers.
#include "forms/form.h"
#include "printer_ui/opener.h"

class TForm7 : public formy::Formularz {
public:
    TForm7();

    // Opening steps: the PC clock, the printer clock and the date and time edits; from the
    // VELMIRA window (after its link check succeeded) through OdczytajZegarDrukarki, from the
    // KORVAN window through DfRtcGet.
    void Otworz(ZOkna okno);
};

extern TForm7* Form7;
