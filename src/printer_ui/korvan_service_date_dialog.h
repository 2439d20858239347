#pragma once
// Service-date dialog of KORVAN-protocol printers: the date of the next inspection, kept in
// step with a day count from the printer's date, and a reminder text. Created and freed for
// each use.
#include "printer_ui/service_date_parts.h"

class TForm8_df : public OknoDatyPrzegladu {
public:
    TForm8_df();

    // Opening steps of the new window, before its one showing: the printer's clock read into
    // CzasPC, the date := its date + the count.
    void Otworz();

protected:
    std::optional<QDate> DataBazowa() const override;
    QWidget* FokusPoZamknieciu() const override;
    void BitBtn1Click() override;

private:
    bool zegarDrukarki_ = false;  // the printer's clock was read at this showing
};

extern TForm8_df* Form8_df;
