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

    // The window's own names of shared menu items (printer_main_window.h).
    QAction* ZawartoscWyswietlaczaOperatora = nullptr;  // "Sterowanie wyświetlaczem"
    QAction* Walutaewidencyjna1 = nullptr;
    QAction* Zmianawaluty1 = nullptr;
    QAction* Weryfikacjanumerwkontrolnychdokumentw1 = nullptr;
    QAction* Paragonu1 = nullptr;
    QAction* Raportudobowego1 = nullptr;

    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();

protected:
    void Informacjeodrukarce1Click() override;
    // The header and service-date dialogs are made for one showing and freed after it.
    void Programowanienagwka1Click() override;
    void Programowaniedatyprzeglduokresowego1Click() override;
    void ProgramowaniestawekPTU1Click() override;
    void Programowaniezegara1Click() override;
    void SterowanieWyswietlaczemClick() override;
    // The printer prints its cash-state report at once: no dialog.
    void Stankasy1Click() override;
    void Wykazbdw1Click() override;
    void Oprogramie1Click() override;

    void FormCreate() override;
    void FormShow() override;
};

extern formy::OknoGlobalne<TForm77> Form77;
