#pragma once
// Service-date dialog of VELMIRA-protocol printers: a day count from the printer's date and
// the phone number of the service point.
#include "printer_ui/service_date_parts.h"

class TForm8 : public OknoDatyPrzegladu {
public:
    TForm8();

    // Opening steps before each showing: the printer's clock read, the date := its date + the
    // count.
    void Otworz();

protected:
    std::optional<QDate> DataBazowa() const override;
    QWidget* FokusPoZamknieciu() const override;
    void BitBtn1Click() override;

private:
    // Leaving the picker at a date before the printer's: "Błąd daty" and the count back to 730.
    void DateTimePicker1Exit();
};

extern formy::OknoGlobalne<TForm8> Form8;
