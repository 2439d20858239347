/*
 * Turns the result of device detection, or the offline choice, into the one main window the person
 * works in. Polacz closes the port, runs WykryjUrzadzenie with the saved settings and passes the
 * result to one Pokaz routine per family. TrybOffline reads the chosen kind from ComboBox3, sets
 * the register model from kRodzajeOffline, titles three windows and picks a routine. Each routine
 * turns menu items on or off and calls PokazTylko, so the routines share the global windows,
 * StatusUrzadzenia and ModelKasy.
 */
#include "app/connection.h"

#include <QAction>
#include <QPushButton>
#include <vector>

#include "app/detection.h"
#include "app/model_menus.h"
#include "app/settings_window.h"
#include "core/captions.h"
#include "core/cp1250.h"
#include "core/records.h"
#include "core/settings.h"
#include "core/text.h"
#include "forms/drop_down_list.h"
#include "forms/menus.h"
#include "forms/text_bridge.h"
#include "offline/offline_main_window.h"
#include "printer_ui/korvan_main_window.h"
#include "printer_ui/velmira_main_window.h"
#include "register_ui/register_main_window.h"

namespace {

void Tytul(QWidget& okno, const std::string& tytul) { okno.setWindowTitle(formy::DoQt(tytul)); }

// Hides the settings window and every main window but the one given, then shows that one. A
// main window that was never built is not shown: it is not built only to be hidden.
void PokazTylko(QWidget& okno) {
    CommSettings->hide();
    // The lambda takes any of the window globals; the window to be shown is skipped, so it is not
    // hidden and then shown again.
    const auto ukryj = [&okno](const auto& w) {
        if (w.Zbudowane() && w.get() != &okno) w->hide();
    };
    ukryj(Form2);
    ukryj(Form1);
    ukryj(Form77);
    ukryj(Form66);
    okno.show();
}

// The items of the VELMIRA printer window that need a printer on the line.
std::vector<QAction*> PozycjeDrukarkiVelmira() {
    TForm1& f = *Form1;
    return {f.Informacjeodrukarce1, f.Fiskalizacja1,      f.Programowaniezegara1,
            f.Programowaniedatyprzeglduokresowego1, f.Przeczeniewtrybkasowy1, f.Raporty1,
            f.Testy1,               f.ZmianaWalytyEwidencyjnej, f.Weryfikacjawydrukw1};
}

// ---- VELMIRA printer ----
void PokazDrukarkeVelmira() {
    // Status, title and model menus are all built from StatusUrzadzenia as detection left it,
    // before the window appears.
    Form1->PokazStatus();
    Tytul(*Form1, ZbudujTytul(StatusUrzadzenia));
    UstawMenuWgModelu(StatusUrzadzenia);
    PokazTylko(*Form1);
    // The same items that PokazDrukarkeVelmiraOffline turns off are turned back on here, so an
    // online session after an offline one gets them all back.
    formy::Wlacz(PozycjeDrukarkiVelmira(), true);
}

// ---- KORVAN printer ----
void PokazDrukarkeKorvan() {
    TForm77& f = *Form77;
    Tytul(*Form77, ZbudujTytul(StatusUrzadzenia));
    UstawMenuWgModelu(StatusUrzadzenia);
    formy::Wlacz({f.Wybrurzdzenia1, f.Informacjeodrukarce1, f.Programowanienagwka1, f.Fiskalizacja1,
                  f.ProgramowaniestawekPTU1, f.Programowaniezegara1, f.Programowaniedatyprzeglduokresowego1,
                  f.ZawartoscWyswietlaczaOperatora, f.Raportdobowy1, f.Raportmiesiczny1, f.Raportokresowy1, f.Stankasy1,
                  f.Kontrola1, f.Moliwosprzedaytowaru1, f.Testy1, f.Wykazbdw1, f.Schematy1, f.Oprogramie1, f.Wyjcie1,
                  f.Raporty1, f.Walutaewidencyjna1, f.Weryfikacjanumerwkontrolnychdokumentw1},
                 true);
    // BitBtn2 is shown by every view except the online VELMIRA printer one.
    CommSettings->BitBtn2->show();
    PokazTylko(*Form77);
}

// ---- Cash register ----

void PokazKase() {
    Form2->UstawWgKasy();
    CommSettings->BitBtn2->show();
    PokazTylko(*Form2);
}

// ---- Offline ----

struct RodzajOffline {
    const char* tekst;  // UTF-8 as typed or chosen
    int typKasy;
    int klawisze;       // -1: unchanged
    const char* nazwa;
};

// Matched by exact text; klawisze -1 keeps the previous count, so "ZD VOLO" sets TypKasy 4 and the
// name "VOLO" but leaves LiczbaKlawiszySkrotu as it was.
constexpr RodzajOffline kRodzajeOffline[] = {
    {"QRT", 1, 60, "QRT"},
    {"Lirso 1.02 Plus", 2, 20, "Lirso 1.02 Plus"},
    {"Lirso 1.02 Standard", 2, 10, "Lirso 1.02 Standard"},
    {"Lirso 1.01 Standard", 1, 10, "Lirso 1.01 Standard"},
    {"Lirso 1.01 Plus", 1, 20, "Lirso 1.01 Plus"},
    {"GRAVENT", 3, 60, "GRAVENT"},
    {"ZD VOLO", 4, -1, "VOLO"},
    {"Lirso 2.01 Plus", 5, 20, "Lirso 2.01 Plus"},
    {"Lirso 2.01 Standard", 5, 10, "Lirso 2.01 Standard"},
    {"Lirso 3.01", 7, 10, "Lirso 3.01"},
    {"KESTRA", 6, 10, "Kestra 1.01"},
};

// The first matching row wins; a text with no row, such as either printer kind, leaves ModelKasy
// untouched.
void UstawModelOffline(const std::string& rodzaj) {
    for (const auto& r : kRodzajeOffline) {
        if (rodzaj != r.tekst) continue;
        ModelKasy.TypKasy = static_cast<std::uint8_t>(r.typKasy);
        if (r.klawisze >= 0) ModelKasy.LiczbaKlawiszySkrotu = r.klawisze;
        ModelKasy.NazwaModeluOffline = r.nazwa;
        return;
    }
}

void PokazDrukarkeVelmiraOffline() {
    CommSettings->BitBtn2->show();
    PokazTylko(*Form1);
    formy::Wlacz(PozycjeDrukarkiVelmira(), false);
}

void PokazDrukarkeKorvanOffline() {
    TForm77& f = *Form77;
    // Field 0 is given a fixed text, because no printer identification fills it offline.
    StatusUrzadzenia[0] = "KRATO OFFLINE";
    // Without a printer only what works on files and the program's own windows stays.
    formy::Wlacz({f.Wybrurzdzenia1, f.Programowanienagwka1, f.ProgramowaniestawekPTU1, f.Wykazbdw1, f.Schematy1,
                  f.Oprogramie1, f.Wyjcie1},
                 true);
    formy::Wlacz({f.Informacjeodrukarce1, f.Fiskalizacja1, f.Programowaniezegara1, f.Programowaniedatyprzeglduokresowego1,
                  f.ZawartoscWyswietlaczaOperatora, f.Raporty1, f.Raportdobowy1, f.Raportmiesiczny1, f.Raportokresowy1,
                  f.Stankasy1, f.Kontrola1, f.Moliwosprzedaytowaru1, f.Testy1},
                 false);
    CommSettings->BitBtn2->show();
    PokazTylko(*Form77);
    // Both items stay off offline; only PokazDrukarkeKorvan turns them on again.
    formy::Wlacz({f.Walutaewidencyjna1, f.Weryfikacjanumerwkontrolnychdokumentw1}, false);
}

void PokazEdytorOffline() {
    CommSettings->BitBtn2->show();
    PokazTylko(*Form66);
    // The editor view also turns off the currency and verification items of both printer windows,
    // although it shows neither.
    formy::Wlacz({Form1->ZmianaWalytyEwidencyjnej, Form1->Weryfikacjawydrukw1, Form77->Walutaewidencyjna1,
                  Form77->Weryfikacjanumerwkontrolnychdokumentw1},
                 false);
}

}  // namespace

void Polacz() {
    WypelnijFormatPL();
    // "RTS/CTS" gives 1, any other text 0.
    const int tryb = TrybPrzeplywu(Ustawienia.sterowaniePrzeplywem);
    // Any port left open is closed before WykryjUrzadzenie opens it again with the current
    // settings.
    ZamknijPort();
    switch (WykryjUrzadzenie(tryb, Ustawienia.sciezkaPortu, Ustawienia.predkosc)) {
        case WynikWykrycia::DrukarkaVelmira: PokazDrukarkeVelmira(); break;
        case WynikWykrycia::DrukarkaKorvan: PokazDrukarkeKorvan(); break;
        case WynikWykrycia::Kasa: PokazKase(); break;
        case WynikWykrycia::BladOtwarcia:
        case WynikWykrycia::BrakOdpowiedzi: break;  // the message has been shown; the settings window stays
    }
}

void TrybOffline() {
    const std::string rodzaj = formy::ZQt(CommSettings->ComboBox3->currentText());
    UstawModelOffline(rodzaj);
    // The three windows get the same title whichever is shown, so switching views later keeps the
    // OFFLINE mark.
    const std::string tytul = "(OFFLINE) " + TytulOkna(rodzaj, "");
    Tytul(*Form66, tytul);
    Tytul(*Form1, tytul);
    Tytul(*Form77, tytul);
    // Only the two printer kinds are matched by their list text; any other text, including every
    // register model in kRodzajeOffline, opens the offline editor Form66.
    if (rodzaj == "Drukarki (protokół VELMIRA)"_w)
        PokazDrukarkeVelmiraOffline();
    else if (rodzaj == "Drukarki (protokół KORVAN)"_w)
        PokazDrukarkeKorvanOffline();
    else
        PokazEdytorOffline();
}
