#pragma once
// What the two cash-register header windows (the register's header dialog and the offline
// header editor) lay out alike: the five line edits with their two check-box columns, and the
// small pictures above the columns, a bold "B" above the attribute column and lines centred one
// under another above the bold (centred) column, 22 x 22 pixels.
//
//     UtworzLinieNaglowka(this, {44, 84, 30, 398, 436, Edit, CheckBox, Image2, Image3});
#include <QPoint>
#include <array>

#include "forms/name.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QWidget;

// The five lines of both header windows: Edit1..Edit5 (340 x 23, 20 characters) from (x, y0),
// one every `krok` pixels, and beside each its two check boxes, CheckBox1..5 in the first column
// and CheckBox6..10 in the second, all disabled; the pictures Image2 and Image3 above the columns.
struct LinieNaglowka {
    int x, y0, krok, kolumna1, kolumna2;
    std::array<QLineEdit*, 5>& edit;
    std::array<QCheckBox*, 10>& pola;
    QLabel*& obraz1;
    QLabel*& obraz2;
};
void UtworzLinieNaglowka(QWidget* rodzic, const LinieNaglowka& l);
