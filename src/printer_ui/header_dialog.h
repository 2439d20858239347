#pragma once
// Receipt-header dialog of VELMIRA-protocol printers: ten lines, each with a centring box (left
// column) and a bold box (right column), the character counts, programming the printer, and
// header files in "NAGLOWEK". Lines, boxes and the header record keep their contents between
// showings.
#include <QString>
#include <array>

#include "forms/dialog.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TForm4 : public formy::Dialog {
public:
    TForm4();

    // Opening steps: the typing limit of the ten lines and DlugoscLinii, 20 on the
    // "KORVAN Zuno", else 40. Neither clears nor fills the lines, and checks no link.
    void Otworz(int dlugoscLinii);

    // Line width of the header: 20 on the "KORVAN Zuno", else 40 (set before each showing).
    int DlugoscLinii = 40;

    std::array<QLineEdit*, 10> Edit{};        // Edit1..Edit10, the lines
    std::array<QLineEdit*, 10> Licznik{};     // Edit11..Edit20, the count of each line
    QLineEdit* Edit21 = nullptr;              // the total
    QLabel* Label2 = nullptr;
    // CheckBox[n - 1] is CheckBoxn: even numbers centre line n / 2, odd ones make line (n + 1) / 2 bold.
    std::array<QCheckBox*, 20> CheckBox{};
    QPushButton* BitBtn1 = nullptr;  // OK: program
    QPushButton* BitBtn4 = nullptr;  // OTWÓRZ PLIK
    QPushButton* BitBtn5 = nullptr;  // ZAPISZ PLIK
    QPushButton* BitBtn2 = nullptr;  // ANULUJ

    void BitBtn1Click();
    void BitBtn5Click();
    void BitBtn4Click();
    void LiczbaZnakow();

private:
    void EditChange(int linia);
    void CheckBoxEnter(int numer);
    // Record := form (lines, flags, "001", "SERWIS"), and back.
    void ZbierzFormularz();
    void WypelnijFormularz();
};

extern formy::OknoGlobalne<TForm4> Form4;
