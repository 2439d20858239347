#pragma once
// Main window of KORVAN-protocol printers: the code page the printer uses for Polish letters
// (StronaKodowa, korvan/code_page.h) and the menu of printer functions.
#include "printer_ui/printer_main_window.h"

class QRadioButton;

class TForm77 : public OknoDrukarki {
public:
    TForm77();

    QLabel* Label3;
    QRadioButton* RadioButton2;  // Windows-1250, StronaKodowa 2
    QRadioButton* RadioButton1;  // ISO-8859-2, 3
    QRadioButton* RadioButton3;  // Mazovia, 1

    QAction*& ZawartoscWyswietlaczaOperatora = wlasne_[0];  // "Sterowanie wyświetlaczem"
    QAction*& Walutaewidencyjna1 = wlasne_[1];
    QAction*& Zmianawaluty1 = wlasne_[2];
    QAction*& Weryfikacjanumerwkontrolnychdokumentw1 = wlasne_[3];
    QAction*& Paragonu1 = wlasne_[4];
    QAction*& Raportudobowego1 = wlasne_[5];

protected:
    void FormCreate() override;
    void FormShow() override;
};

extern TForm77* Form77;
