#pragma once
// What the two printer main windows (VELMIRA and KORVAN protocol) share: the texts of the
// supported printers and the menu of printer functions. Six items have other names in each
// window; each window holds them as its own members and hands them to the menu by their place
// in it, at the start of its constructor:
//     DodajMenuDrukarki({.wyswietlacz = KV(Przeczeniewtrybkasowy1), .waluta = KV(ZmianaWalytyEwidencyjnej), ...});
//
// Each menu item runs its handler. Most open a dialog the same way in both windows: its opening
// method (Otworz, where it has one), then ShowModal(); the dialog fills its own controls. The
// items whose device check or dialog differs by window run the window's own handler (the
// virtual ones below).
#include "common_ui/device_window.h"
#include "forms/name.h"

class QAction;
class QLabel;

class OknoDrukarki : public formy::OknoUrzadzenia {
public:
    OknoDrukarki(const char* nazwa, QSize klient, QColor gora, QColor dol);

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
    // The items each window names its own way (KV(member)), by their place in the menu.
    struct PozycjeWlasne {
        formy::Nazwa wyswietlacz;      // "Sterowanie wyświetlaczem"
        formy::Nazwa waluta;           // the submenu "Waluta ewidencyjna"
        formy::Nazwa zmianaWaluty;     // its "Zmiana waluty"
        formy::Nazwa weryfikacja;      // the submenu "Weryfikacja numerów kontrolnych dokumentów"
        formy::Nazwa paragonu;         // its "Paragonu"
        formy::Nazwa raportuDobowego;  // its "Raportu dobowego"
    };
    // The menu of printer functions; the window's constructor calls it first.
    void DodajMenuDrukarki(const PozycjeWlasne& wlasne);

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
};
