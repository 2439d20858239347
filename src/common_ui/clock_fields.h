#pragma once
// The clock window of printers and registers: the PC's date and time (Label3, refreshed from
// the PC clock every second by Timer1 while the window is shown), the device's (Label5), the six
// edits of the date and time to program (Edit1..Edit6, two characters each), and two buttons:
// BitBtn1 programs (the member's BitBtn1Click), BitBtn2 closes with the focus back in Edit1.
//
//     TForm22::TForm22() : OknoZegara("Form22", "Aktualny czas kasy", "PROGRAMUJ", "ZAMKNIJ") {}
//     PolaZZegara(Edit, CzasPC);   // after CzasKomputera()
#include <QString>
#include <array>

#include "core/records.h"
#include "forms/dialog.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

class OknoZegara : public formy::Dialog {
public:
    QLabel* Label3 = nullptr;          // the PC's date and time
    QLabel* Label5 = nullptr;          // the device's date and time
    std::array<QLineEdit*, 6> Edit{};  // Edit1..Edit6: year, month, day, hour, minute, second
    QPushButton* BitBtn1 = nullptr;    // program
    QPushButton* BitBtn2 = nullptr;    // close
    QTimer* Timer1 = nullptr;          // refreshes Label3 while the window is shown

protected:
    // `nazwa`: the window's object name; the caption, heading and size are the same for both.
    OknoZegara(const char* nazwa, const QString& podpisUrzadzenia, const QString& programuj, const QString& zamknij);
    void FormShow() override;
    void FormClose() override;
    virtual void BitBtn1Click() = 0;
};

// The edits from a clock record whose year has four digits: the year's last two digits, the
// others with a leading zero when they have one digit.
void PolaZZegara(const std::array<QLineEdit*, 6>& Edit, const S_D_SYSTEM_DATE_TIME& zegar);
