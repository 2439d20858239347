/*
 * Shared base of the two printer main windows. The constructor draws an image across the client
 * area in the given top and bottom colours and adds four white caption labels. DodajMenuDrukarki
 * builds the whole printer menu tree. Each item either opens a global dialog modally or calls a
 * pure virtual handler that the concrete window supplies; the six items whose names differ per
 * window come in through PozycjeWlasne. After the tree is built, the select and exit items are
 * wired, and every item except four is guarded.
 */
#include "printer_ui/printer_main_window.h"

#include <QLabel>

#include "common_ui/printer_diagrams.h"
#include "forms/colours.h"
#include "forms/controls.h"
#include "forms/menus.h"
#include "forms/worker.h"
#include "printer_ui/currency_change_dialog.h"
#include "printer_ui/currency_conversion_dialog.h"
#include "printer_ui/daily_report_dialog.h"
#include "printer_ui/daily_report_verification_dialog.h"
#include "printer_ui/fiscalisation_dialog.h"
#include "printer_ui/goods_check_dialog.h"
#include "printer_ui/monthly_report_dialog.h"
#include "printer_ui/periodic_report_dialog.h"
#include "printer_ui/printer_tests_dialog.h"
#include "printer_ui/receipt_verification_dialog.h"
#include "printer_ui/sale_check_dialog.h"

OknoDrukarki::OknoDrukarki(const char* nazwa, QSize klient, QColor gora, QColor dol)
    : OknoUrzadzenia(nazwa, "  Kalvaro", klient) {
    // The image covers exactly the client rectangle passed in, so its size follows klient.
    formy::Obraz(this, "Image1", QRect(QPoint(0, 0), klient), gora, dol);
    Label1 = formy::Etykieta(this, "Label1", 40, 20, "PODPROGRAM DLA DRUKAREK : ");
    Label19 = formy::Etykieta(this, "Label19", 40, 44, "VELMIRA, VELMIRA-B, VELMIRA 5V, VELMIRA 5V FV, QX41, QX41 FV, ZUNO,");
    Label20 = formy::Etykieta(this, "Label20", 40, 64, "KRATO DF FV, Velmira FV, Velmira JX FV , Velmira FV EJ, Velmira JX FV EJ,");
    // Placed 38 px above the bottom of the client area, so it moves with the window height: for a
    // height of 400 it sits at y 362.
    Label2 = formy::Etykieta(this, "Label2", 40, klient.height() - 38,
                             "Program do obsługi urządzeń \"nowej\" homologacji (po 1 lipca 2001r.)");
    // The colour is set after all four labels exist, so each caption is drawn white on the image.
    for (QLabel* l : {Label1, Label19, Label20, Label2}) formy::UstawKolorTekstu(l, formy::clWhite);
}

void OknoDrukarki::DodajMenuDrukarki(const PozycjeWlasne& n) {
    // An entry with a lambda acts when chosen, and an entry with a nested list is a submenu.
    // Wybrurzdzenia1 and Wyjcie1 get no lambda because PodlaczWyborIWyjscie wires them afterwards.
    formy::DodajMenu(Menu(), {
        {KV(Wybrurzdzenia1), "Wybór urządzenia"},
        {KV(Informacjeodrukarce1), "Informacje o drukarce", [this] { Informacjeodrukarce1Click(); }},
        {KV(Programowaniedanychifiskalizacja1), "Programowanie danych i fiskalizacja", {
            {KV(Programowanienagwka1), "Programowanie nagłówka", [this] { Programowanienagwka1Click(); }},
            {KV(Fiskalizacja1), "Fiskalizacja", [] { formy::OtworzModalnie(Form5); }},
            {KV(ProgramowaniestawekPTU1), "Programowanie stawek PTU", [this] { ProgramowaniestawekPTU1Click(); }},
            {KV(Programowaniezegara1), "Programowanie zegara", [this] { Programowaniezegara1Click(); }},
            {KV(Programowaniedatyprzeglduokresowego1), "Programowanie daty przeglądu okresowego",
             [this] { Programowaniedatyprzeglduokresowego1Click(); }},
            {n.wyswietlacz, "Sterowanie wyświetlaczem", [this] { SterowanieWyswietlaczemClick(); }},
            {n.waluta, "Waluta ewidencyjna", {
                {n.zmianaWaluty, "Zmiana waluty",
                 [] { formy::OtworzModalnie(::ZmianaWalutyEwidencyjnej); }},
                {KV(Przeliczanie1), "Przeliczanie", [] {
                    // The conversion dialog is shown only when its Otworz returns true; otherwise
                    // the item does nothing more.
                    if (::Przeliczanie->Otworz()) ::Przeliczanie->ShowModal();
                }},
            }},
        }},
        {KV(Raporty1), "Raporty", {
            {KV(Raportdobowy1), "Raport dobowy", [] { formy::OtworzModalnie(Form10); }},
            {KV(Raportmiesiczny1), "Raport miesięczny", [] { formy::OtworzModalnie(Form11); }},
            {KV(Raportokresowy1), "Raport okresowy", [] { formy::OtworzModalnie(Form12); }},
            {KV(Stankasy1), "Stan kasy", [this] { Stankasy1Click(); }},
            {KV(Kontrolabazydanych1), "Kontrola bazy danych", {
                {KV(Kontrola1), "Towary zablokowane / Kontrola bazy danych", [] { formy::OtworzModalnie(Form14); }},
                {KV(Moliwosprzedaytowaru1), "Możliwość sprzedaży towaru", [] { formy::OtworzModalnie(Form54); }},
            }},
            {n.weryfikacja, "Weryfikacja numerów kontrolnych dokumentów", {
                {n.paragonu, "Paragonu", [] { formy::OtworzModalnie(WeryfikacjaParagonu); }},
                {n.raportuDobowego, "Raportu dobowego",
                 [] { formy::OtworzModalnie(WeryfikacjaRaportuDobowego); }},
            }},
        }},
        {KV(Testy1), "Testy", [] { formy::OtworzModalnie(Form16); }},
        {KV(Wykazbdw1), "Wykaz błędów", [this] { Wykazbdw1Click(); }},
        {KV(Schematy1), "Schematy", [] { formy::OtworzModalnie(Form17); }},
        {KV(Oprogramie1), "O programie", [this] { Oprogramie1Click(); }},
        {KV(Wyjcie1), "Wyjście"},
    });
    // Runs after DodajMenu, which fills the action members it receives; these pointers have no
    // initial value before that.
    PodlaczWyborIWyjscie(Wybrurzdzenia1, Wyjcie1);
    // Every item but these talks to the printer.
    formy::StrzezMenu(this, {Wybrurzdzenia1, Schematy1, Oprogramie1, Wyjcie1});
}
