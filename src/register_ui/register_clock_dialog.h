#pragma once
// Clock dialog of the cash registers: the PC's clock running, the register's clock, and the
// new date and time to program.
#include "common_ui/clock_fields.h"

class TForm22 : public OknoZegara {
public:
    TForm22();

    // Opening steps, run by the main window before it shows the window modally, whether or not
    // the register answered its check (kasaOdpowiada): the PC's moment into Label3 and the new
    // time, the register's clock into Label5; a clock not read now shows the design text.
    void Otworz(bool kasaOdpowiada);

private:
    void BitBtn1Click() override;
    // Label5: ZegarKasy when the register has just sent it, else "0000-00-00 00:00:00".
    void PokazZegarKasy(bool odczytany);
};

extern formy::OknoGlobalne<TForm22> Form22;
