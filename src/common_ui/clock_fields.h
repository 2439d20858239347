#pragma once
// The rows the clock windows of printers and registers share: the PC's date and time (Label3,
// refreshed from the PC clock every second by Timer1 while the window runs it), the device's
// (Label5), and the six edits of the date and time to program (Edit1..Edit6, two characters
// each). The window starts and stops Timer1 in FormShow / FormClose.
//
//     UtworzPolaZegara(this, "Aktualny czas drukarki", Label3, Label5, Edit, Timer1);
//     PolaZZegara(Edit, CzasPC);   // after CzasKomputera()
#include <QString>
#include <array>

#include "core/records.h"

class QLabel;
class QLineEdit;
class QTimer;
class QWidget;

void UtworzPolaZegara(QWidget* okno, const QString& podpisUrzadzenia, QLabel*& Label3, QLabel*& Label5,
                      std::array<QLineEdit*, 6>& Edit, QTimer*& Timer1);

// The edits from a clock record whose year has four digits: the year's last two digits, the
// others with a leading zero when they have one digit.
void PolaZZegara(const std::array<QLineEdit*, 6>& Edit, const S_D_SYSTEM_DATE_TIME& zegar);
