#pragma once
// Clock dialog of the printers: the PC's clock running, the printer's clock, and the new date
// and time to program, taken as typed.
#include "common_ui/clock_fields.h"
#include "printer_ui/opener.h"

class TForm7 : public OknoZegara {
public:
    TForm7();

    // Opening steps: the PC clock, the printer clock and the date and time edits; from the
    // VELMIRA window (after its link check succeeded) through OdczytajZegarDrukarki, from the
    // KORVAN window through DfRtcGet.
    void Otworz(ZOkna okno);

private:
    void BitBtn1Click() override;
};

extern formy::OknoGlobalne<TForm7> Form7;
