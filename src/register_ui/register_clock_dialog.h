#pragma once
// Clock dialog of the cash registers: the PC's clock running, the register's clock, and the
// new date and time to program.
#include "common_ui/clock_fields.h"

class TForm22 : public OknoZegara {
public:
    TForm22();

    // Opening steps, run by the main window before it shows the window modally, whether or not
    // the register answered its check (kasaOdpowiada): only an answering register is read.
    void Otworz(bool kasaOdpowiada);

private:
    void BitBtn1Click() override;
    void PokazZegarKasy();
};

extern formy::OknoGlobalne<TForm22> Form22;
