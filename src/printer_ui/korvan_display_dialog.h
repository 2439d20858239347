#pragma once
// Display control of KORVAN-protocol printers: a display mode, one line of text or the whole
// content of the customer or operator display. Three pages in one window: the choices, the notes
// page (GroupBox2) whose OK sends, and the information page (GroupBox3) shown after it.
#include <array>

#include "forms/dialog.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace formy {
class GoraDol;
}

class TForm78 : public formy::Dialog {
public:
    TForm78();

    QRadioButton* RadioButton1;  // built-in texts, mode 0
    QRadioButton* RadioButton2;  // texts sent earlier, mode 1
    QRadioButton* RadioButton3;  // date and time, mode 2
    QRadioButton* RadioButton4;  // one line
    QRadioButton* RadioButton7;  // the whole display
    QGroupBox* GroupBox1;        // " Wyświetlacz "
    QRadioButton* RadioButton5;  // customer, display 1
    QRadioButton* RadioButton6;  // operator, display 0
    std::array<QLineEdit*, 4> Edit{};  // Edit1..Edit4, "Linia 1:".."Linia 4:"
    QLineEdit* Edit5;            // line number 1..4
    formy::GoraDol* UpDown1;
    QPushButton* BitBtn1;        // OK: shows the notes page
    QPushButton* BitBtn2;        // ANULUJ
    QGroupBox* GroupBox2;        // notes page "UWAGI"
    QPushButton* BitBtn3;        // OK on the notes page: sends
    QPushButton* BitBtn4;        // ANULUJ on the notes page
    QGroupBox* GroupBox3;        // information page "INFORMACJA"
    QPushButton* BitBtn5;        // OK on the information page

private:
    void BitBtn3Click();
};

extern formy::OknoGlobalne<TForm78> Form78;
