#pragma once
// Monthly-report dialog of the printers: the full monthly report or the monthly sales summary of
// the year and month chosen, printed by the printer's protocol. The window stays open for the
// next report.
#include <optional>
#include <string>

#include "forms/dialog.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace formy {
class ListaRozwijana;
}

// A month of the month list: its name, its number on each route and its last day in a common
// year (February gets 29 in a leap year).
struct MiesiacRaportu {
    const char* nazwa;    // UTF-8, as the list shows it
    const char* korvan;   // "01".."12"
    const char* velmira;  // "1".."12"
    int ostatniDzien;
};

// The twelve months in the list's order.
extern const MiesiacRaportu kMiesiaceRaportu[12];

// The month whose name is exactly the text; none when the text names no month.
std::optional<MiesiacRaportu> MiesiacONazwie(const std::string& nazwaCp1250);
// The last day of the month in the year 2000 + the year text; a text that is not a whole number
// counts as a common year.
int OstatniDzienMiesiaca(const MiesiacRaportu& miesiac, const std::string& rok);

class TForm11 : public formy::Dialog {
public:
    TForm11();

    QLineEdit* Edit1;                  // year, two digits
    formy::ListaRozwijana* ComboBox1;  // month name
    QRadioButton* RadioButton1;        // full report
    QRadioButton* RadioButton2;        // sales summary
    QPushButton* BitBtn1;              // OK
    QPushButton* BitBtn3;              // ANULUJ

private:
    void BitBtn2Click();
};

extern formy::OknoGlobalne<TForm11> Form11;
