#include "printer_ui/printer_main_window.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include "common_ui/printer_diagrams.h"
#include "forms/colours.h"
#include "forms/controls.h"
#include "forms/handlers.h"
#include "forms/worker.h"
#include "printer_ui/daily_report_dialog.h"
#include "printer_ui/fiscalisation_dialog.h"
#include "printer_ui/goods_check_dialog.h"
#include "printer_ui/monthly_report_dialog.h"
#include "printer_ui/periodic_report_dialog.h"
#include "printer_ui/printer_tests_dialog.h"
#include "printer_ui/sale_check_dialog.h"

OknoDrukarki::OknoDrukarki(const char* nazwa, QSize klient, QColor gora, QColor dol, const NazwyWlasne& n)
    : OknoUrzadzenia(nazwa, "  Kalvaro", klient) {
    formy::Obraz(this, "Image1", QRect(QPoint(0, 0), klient), gora, dol);
    Label1 = formy::Etykieta(this, "Label1", 40, 20, "PODPROGRAM DLA DRUKAREK : ");
    Label19 = formy::Etykieta(this, "Label19", 40, 44, "VELMIRA, VELMIRA-B, VELMIRA 5V, VELMIRA 5V FV, QX41, QX41 FV, ZUNO,");
    Label20 = formy::Etykieta(this, "Label20", 40, 64, "KRATO DF FV, Velmira FV, Velmira JX FV , Velmira FV EJ, Velmira JX FV EJ,");
    Label2 = formy::Etykieta(this, "Label2", 40, klient.height() - 38,
                             "Program do obsługi urządzeń \"nowej\" homologacji (po 1 lipca 2001r.)");
    for (QLabel* l : {Label1, Label19, Label20, Label2}) formy::UstawKolorTekstu(l, formy::clWhite);

    QMenuBar* m = Menu();
    Wybrurzdzenia1 = formy::Akcja(m, "Wybrurzdzenia1", "Wybór urządzenia");
    Informacjeodrukarce1 = formy::Akcja(m, "Informacjeodrukarce1", "Informacje o drukarce");
    QMenu* dane = formy::Podmenu(m, "Programowaniedanychifiskalizacja1", "Programowanie danych i fiskalizacja");
    Programowaniedanychifiskalizacja1 = dane->menuAction();
    Programowanienagwka1 = formy::Akcja(dane, "Programowanienagwka1", "Programowanie nagłówka");
    Fiskalizacja1 = formy::Akcja(dane, "Fiskalizacja1", "Fiskalizacja");
    ProgramowaniestawekPTU1 = formy::Akcja(dane, "ProgramowaniestawekPTU1", "Programowanie stawek PTU");
    Programowaniezegara1 = formy::Akcja(dane, "Programowaniezegara1", "Programowanie zegara");
    Programowaniedatyprzeglduokresowego1 =
        formy::Akcja(dane, "Programowaniedatyprzeglduokresowego1", "Programowanie daty przeglądu okresowego");
    wlasne_[0] = formy::Akcja(dane, n[0], "Sterowanie wyświetlaczem");
    QMenu* waluta = formy::Podmenu(dane, n[1], "Waluta ewidencyjna");
    wlasne_[1] = waluta->menuAction();
    wlasne_[2] = formy::Akcja(waluta, n[2], "Zmiana waluty");
    Przeliczanie1 = formy::Akcja(waluta, "Przeliczanie1", "Przeliczanie");
    QMenu* raporty = formy::Podmenu(m, "Raporty1", "Raporty");
    Raporty1 = raporty->menuAction();
    Raportdobowy1 = formy::Akcja(raporty, "Raportdobowy1", "Raport dobowy");
    Raportmiesiczny1 = formy::Akcja(raporty, "Raportmiesiczny1", "Raport miesięczny");
    Raportokresowy1 = formy::Akcja(raporty, "Raportokresowy1", "Raport okresowy");
    Stankasy1 = formy::Akcja(raporty, "Stankasy1", "Stan kasy");
    QMenu* kontrola = formy::Podmenu(raporty, "Kontrolabazydanych1", "Kontrola bazy danych");
    Kontrolabazydanych1 = kontrola->menuAction();
    Kontrola1 = formy::Akcja(kontrola, "Kontrola1", "Towary zablokowane / Kontrola bazy danych");
    Moliwosprzedaytowaru1 = formy::Akcja(kontrola, "Moliwosprzedaytowaru1", "Możliwość sprzedaży towaru");
    QMenu* weryfikacja = formy::Podmenu(raporty, n[3], "Weryfikacja numerów kontrolnych dokumentów");
    wlasne_[3] = weryfikacja->menuAction();
    wlasne_[4] = formy::Akcja(weryfikacja, n[4], "Paragonu");
    wlasne_[5] = formy::Akcja(weryfikacja, n[5], "Raportu dobowego");
    Testy1 = formy::Akcja(m, "Testy1", "Testy");
    Wykazbdw1 = formy::Akcja(m, "Wykazbdw1", "Wykaz błędów");
    Schematy1 = formy::Akcja(m, "Schematy1", "Schematy");
    Oprogramie1 = formy::Akcja(m, "Oprogramie1", "O programie");
    Wyjcie1 = formy::Akcja(m, "Wyjcie1", "Wyjście");
    PodlaczWyborIWyjscie(Wybrurzdzenia1, Wyjcie1);

    formy::Obsluz(Fiskalizacja1, [this] { Fiskalizacja1Click(); });
    formy::Obsluz(Raportdobowy1, [this] { Raportdobowy1Click(); });
    formy::Obsluz(Raportmiesiczny1, [this] { Raportmiesiczny1Click(); });
    formy::Obsluz(Raportokresowy1, [this] { Raportokresowy1Click(); });
    formy::Obsluz(Kontrola1, [this] { Kontrola1Click(); });
    formy::Obsluz(Moliwosprzedaytowaru1, [this] { Moliwosprzedaytowaru1Click(); });
    formy::Obsluz(Testy1, [this] { Testy1Click(); });
    formy::Obsluz(Schematy1, [this] { Schematy1Click(); });
    // Every item but these talks to the printer.
    formy::StrzezMenu(this, {Wybrurzdzenia1, Schematy1, Oprogramie1, Wyjcie1});
}

void OknoDrukarki::Fiskalizacja1Click() {
    Form5->Otworz();
    Form5->ShowModal();
}

void OknoDrukarki::Raportdobowy1Click() {
    Form10->Otworz();
    Form10->ShowModal();
}

void OknoDrukarki::Raportmiesiczny1Click() {
    Form11->Otworz();
    Form11->ShowModal();
}

void OknoDrukarki::Raportokresowy1Click() {
    Form12->Otworz();
    Form12->ShowModal();
}

void OknoDrukarki::Kontrola1Click() {
    Form14->Otworz();
    Form14->ShowModal();
}

void OknoDrukarki::Moliwosprzedaytowaru1Click() {
    Form54->Otworz();
    Form54->ShowModal();
}

void OknoDrukarki::Testy1Click() {
    Form16->Otworz();
    Form16->ShowModal();
}

void OknoDrukarki::Schematy1Click() {
    Form17->Otworz();
    Form17->ShowModal();
}
