#pragma once
// What the two printer main windows (VELMIRA and KORVAN protocol) share: the texts of the
// supported printers and the menu of printer functions. A few items have other names in each
// window; the window names them and reaches them as Wlasne()[i] in this order: the display item,
// the currency submenu, its "Zmiana waluty", the verification submenu, its "Paragonu" and its
// "Raportu dobowego".
//
// Each menu item runs a handler of its design name. A handler runs the device check its window
// names, calls the dialog's opening method (Otworz) and shows the dialog with ShowModal(); the
// dialog fills its own controls. The handlers that are the same in both windows live here.
#include <array>

#include "common_ui/device_window.h"

class QAction;
class QLabel;

class OknoDrukarki : public formy::OknoUrzadzenia {
public:
    using NazwyWlasne = std::array<const char*, 6>;
    OknoDrukarki(const char* nazwa, QSize klient, QColor gora, QColor dol, const NazwyWlasne& nazwy);

    QLabel* Label1;
    QLabel* Label19;
    QLabel* Label20;
    QLabel* Label2;

    QAction* Wybrurzdzenia1;
    QAction* Informacjeodrukarce1;
    QAction* Programowaniedanychifiskalizacja1;
    QAction* Programowanienagwka1;
    QAction* Fiskalizacja1;
    QAction* ProgramowaniestawekPTU1;
    QAction* Programowaniezegara1;
    QAction* Programowaniedatyprzeglduokresowego1;
    QAction* Przeliczanie1;
    QAction* Raporty1;
    QAction* Raportdobowy1;
    QAction* Raportmiesiczny1;
    QAction* Raportokresowy1;
    QAction* Stankasy1;
    QAction* Kontrolabazydanych1;
    QAction* Kontrola1;
    QAction* Moliwosprzedaytowaru1;
    QAction* Testy1;
    QAction* Wykazbdw1;
    QAction* Schematy1;
    QAction* Oprogramie1;
    QAction* Wyjcie1;

    void Fiskalizacja1Click();
    void Raportdobowy1Click();
    void Raportmiesiczny1Click();
    void Raportokresowy1Click();
    void Kontrola1Click();
    void Moliwosprzedaytowaru1Click();
    void Testy1Click();
    void Schematy1Click();

protected:
    std::array<QAction*, 6> wlasne_{};
};
