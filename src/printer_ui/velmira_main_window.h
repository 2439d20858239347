#pragma once
// Main window of VELMIRA-protocol printers: the printer's DLE and ENQ status bits and the menu
// of printer functions.
#include "printer_ui/printer_main_window.h"

class QPushButton;

class TForm1 : public OknoDrukarki {
public:
    TForm1();

    // Status values, "TAK", "NIE" or "-----".
    QLabel* Label7;   // on-line (DLE)
    QLabel* Label8;   // paper out or battery flat (DLE)
    QLabel* Label9;   // mechanism or controller error (DLE)
    QLabel* Label14;  // fiscal mode (ENQ)
    QLabel* Label15;  // last command executed correctly (ENQ)
    QLabel* Label16;  // transaction mode (ENQ)
    QLabel* Label18;  // last transaction completed correctly (ENQ)
    QPushButton* BitBtn1;  // reads the DLE group again
    QPushButton* BitBtn2;  // reads the ENQ group again
    QLabel* Image2;  // decorations
    QLabel* Image3;

    // The window's own names of shared menu items (printer_main_window.h).
    QAction* Przeczeniewtrybkasowy1 = nullptr;  // "Sterowanie wyświetlaczem"
    QAction* ZmianaWalytyEwidencyjnej = nullptr;
    QAction* ZmianaWalutyEwidencyjnej = nullptr;
    QAction* Weryfikacjawydrukw1 = nullptr;
    QAction* Weryfikacjaparagonu1 = nullptr;
    QAction* WeyfikacjaRaportudobowego1 = nullptr;

    // The status labels from the status texts (TekstyDLE, TekstyENQ): both groups, or one.
    void PokazStatus();
    void PokazStatusDLE();
    void PokazStatusENQ();

    // The link check, then the group's labels from the status texts it refreshed; the other
    // group keeps its labels.
    void BitBtn1Click();
    void BitBtn2Click();

protected:
    void Informacjeodrukarce1Click() override;
    void Programowanienagwka1Click() override;
    void ProgramowaniestawekPTU1Click() override;
    void Programowaniezegara1Click() override;
    void Programowaniedatyprzeglduokresowego1Click() override;
    void SterowanieWyswietlaczemClick() override;
    void Stankasy1Click() override;
    void Wykazbdw1Click() override;
    void Oprogramie1Click() override;
};

extern formy::OknoGlobalne<TForm1> Form1;
