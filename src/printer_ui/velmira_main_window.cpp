#include "printer_ui/velmira_main_window.h"

#include <QLabel>
#include <QPushButton>

#include "forms/colours.h"
#include "forms/controls.h"

TForm1* Form1 = nullptr;

namespace {
QLabel* Wiersz(QWidget* okno, const char* nazwa, int y, const char* opis) {
    QLabel* podpis = formy::Etykieta(okno, (std::string("Opis") + nazwa).c_str(), 60, y, opis, 380);
    formy::UstawKolorTekstu(podpis, formy::clWhite);
    QLabel* w = formy::Etykieta(okno, nazwa, 450, y, "-----", 80);
    formy::UstawKolorTekstu(w, formy::clWhite);
    return w;
}
}  // namespace

TForm1::TForm1()
    : OknoDrukarki("Form1", {783, 538}, QColor(40, 60, 120), QColor(10, 20, 60),
                   {"Przeczeniewtrybkasowy1", "ZmianaWalytyEwidencyjnej", "ZmianaWalutyEwidencyjnej",
                    "Weryfikacjawydrukw1", "Weryfikacjaparagonu1", "WeyfikacjaRaportudobowego1"}) {
    formy::UstawKolorTekstu(formy::Etykieta(this, "OpisDLE", 40, 130, "Status DLE", 200), formy::clWhite);
    Label7 = Wiersz(this, "Label7", 160, "Stan \"On-Line\"");
    Label8 = Wiersz(this, "Label8", 184, "Stan \"Brak Papieru\" lub rozładowany akumulator");
    Label9 = Wiersz(this, "Label9", 208, "Stan \"Błąd mechanizmu/ sterownika\"");
    BitBtn1 = formy::Przycisk(this, "BitBtn1", {600, 126, 100, 28}, "POBIERZ", QStyle::SP_BrowserReload);

    formy::UstawKolorTekstu(formy::Etykieta(this, "OpisENQ", 40, 270, "Status ENQ", 200), formy::clWhite);
    Label14 = Wiersz(this, "Label14", 300, "Tryb fiskalny");
    Label15 = Wiersz(this, "Label15", 324, "Ostatni rozkaz został wykonany poprawnie");
    Label16 = Wiersz(this, "Label16", 348, "Tryb transakcji");
    Label18 = Wiersz(this, "Label18", 372, "Ostatnia transakcja została wykonana poprawnie");
    BitBtn2 = formy::Przycisk(this, "BitBtn2", {600, 266, 100, 28}, "POBIERZ", QStyle::SP_BrowserReload);
}
