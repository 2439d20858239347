#pragma once
// What the two printer main windows (VELMIRA and KORVAN protocol) share: the texts of the
// supported printers and the menu of printer functions. A few items have other names in each
// window; the window names them and reaches them as Wlasne()[i] in this order: the display item,
// the currency submenu, its "Zmiana waluty", the verification submenu, its "Paragonu" and its
// "Raportu dobowego".
//
// Each menu item runs its handler. Most open a dialog the same way in both windows: its opening
// method (Otworz), then ShowModal(); the dialog fills its own controls. The items whose device
// check or dialog differs by window run the window's own handler (the virtual ones below).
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

protected:
    // The items each window handles its own way.
    virtual void Informacjeodrukarce1Click() = 0;
    virtual void Programowanienagwka1Click() = 0;
    virtual void ProgramowaniestawekPTU1Click() = 0;
    virtual void Programowaniezegara1Click() = 0;
    virtual void Programowaniedatyprzeglduokresowego1Click() = 0;
    // "Sterowanie wyświetlaczem" (Przeczeniewtrybkasowy1, ZawartoscWyswietlaczaOperatora).
    virtual void SterowanieWyswietlaczemClick() = 0;
    virtual void Stankasy1Click() = 0;
    virtual void Wykazbdw1Click() = 0;
    virtual void Oprogramie1Click() = 0;

    std::array<QAction*, 6> wlasne_{};
};
