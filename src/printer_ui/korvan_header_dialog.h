#pragma once
// Header dialog of KORVAN-protocol printers; created and freed for each use, so every showing
// starts empty. Ten lines with six attributes each (b bold, c centred, h tall, i italic,
// u underlined, w wide), programmed with "hdrset" or kept in header files in "NAGLOWEK". A bold
// or wide line holds 20 characters and a line three attributes: the dialog checks both before
// anything is sent or saved.
#include <array>

#include "forms/dialog.h"
#include "korvan/records.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TForm4_df : public formy::Dialog {
public:
    TForm4_df();

    std::array<QLineEdit*, 10> Edit{};     // Edit1..Edit10, the lines
    std::array<QLineEdit*, 10> Licznik{};  // Edit11..Edit20, the count of each line
    QLineEdit* Edit21 = nullptr;           // the total
    QLabel* Label2 = nullptr;
    // CheckBox1..CheckBox60: CheckBox[a * 10 + k] is attribute a (b, c, h, i, u, w) of line k + 1.
    std::array<QCheckBox*, 60> CheckBox{};
    // Over-length mark of each line: a bold or wide line of more than 20 characters.
    std::array<bool, 10> ZaDluga{};
    QPushButton* BitBtn1 = nullptr;  // OK: program
    QPushButton* BitBtn4 = nullptr;  // OTWÓRZ PLIK
    QPushButton* BitBtn5 = nullptr;  // ZAPISZ PLIK
    QPushButton* Button1 = nullptr;  // WYCZYŚĆ
    QPushButton* BitBtn2 = nullptr;  // ANULUJ

    void ClrForm();
    void LiczbaZnakow();
    // Marks line n (1..10) over-long or not, its text red or in the window text colour; with
    // komunikat an over-long line also shows the length message.
    void LiczbaZnakowSpr(int n, bool komunikat);
    // True, after the "Błąd" message listing every problem, when the header breaks a limit.
    bool CzySaBledy();

    void BitBtn1Click();
    void BitBtn5Click();
    void BitBtn4Click();

protected:
    void FormShow() override;

private:
    void EditChange(int linia);
    S_D_KRATO_DF_HDRSET ZbierzFormularz() const;
    void UstawFormularz(const S_D_KRATO_DF_HDRSET& naglowek);
};

extern TForm4_df* Form4_df;
