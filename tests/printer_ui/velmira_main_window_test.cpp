// The main window of VELMIRA-protocol printers: its menu opens the dialogs, running the link
// check where the window needs the printer before the dialog.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>

#include "core/cp1250.h"
#include "forms/worker.h"
#include "printer_ui/header_dialog.h"
#include "printer_ui/korvan_main_window.h"
#include "printer_ui/velmira_main_window.h"
#include "printer_ui/printer_fixture.h"
#include "support/bounded_wait.h"

namespace {

// Adds nothing to the printer fixture; each test sets up the printer, the port and the message log
// through the base class.
class OknoVelmira : public testy::TestDrukarki {};

// Each item must open exactly its own dialog as the only modal one. The link check must come
// before it only where the table says so; the other items still open their dialog with the same
// printer on the line.
TEST_F(OknoVelmira, EveryMenuItemShowsItsDialogAfterTheChecksItNeeds) {
    DrukarkaVelmira("KORVAN Velmira-A", "3.01");
    struct Pozycja {
        const char* akcja;
        const char* okno;
        // True when the bytes the printer received begin with DLE (0x10) then ENQ (0x05).
        bool sprawdzenieLacza;  // DLE and ENQ sent before the dialog
    };
    const Pozycja pozycje[] = {
        {"Programowanienagwka1", "Form4", false},
        {"Fiskalizacja1", "Form5", false},
        {"ProgramowaniestawekPTU1", "Form6", true},
        {"Programowaniezegara1", "Form7", true},
        {"Programowaniedatyprzeglduokresowego1", "Form8", false},
        {"Przeczeniewtrybkasowy1", "Form57", false},
        {"ZmianaWalutyEwidencyjnej", "ZmianaWalutyEwidencyjnej", false},
        {"Przeliczanie1", "Przeliczanie", false},
        {"Raportdobowy1", "Form10", false},
        {"Raportmiesiczny1", "Form11", false},
        {"Raportokresowy1", "Form12", false},
        {"Stankasy1", "Form13", true},
        {"Kontrola1", "Form14", false},
        {"Moliwosprzedaytowaru1", "Form54", false},
        {"Weryfikacjaparagonu1", "WeryfikacjaParagonu", false},
        {"WeyfikacjaRaportudobowego1", "WeryfikacjaRaportuDobowego", false},
        {"Testy1", "Form16", false},
        {"Wykazbdw1", "Form15", false},
        {"Schematy1", "Form17", false},
        {"Oprogramie1", "Form18", false},
    };
    for (const auto& p : pozycje) {
        // Both logs are cleared each round, so an item is judged only by its own dialogs and
        // bytes.
        modalne.clear();
        Peer().CzyscOdebrane();
        Kliknij(Form1, p.akcja);
        EXPECT_EQ(modalne, std::vector<QString>{p.okno}) << p.akcja;
        const std::string odebrane = Peer().Odebrane();
        // rfind(..., 0) looks only at position 0, so this is a prefix test: true exactly when the
        // received bytes start with DLE ENQ, whatever follows.
        EXPECT_EQ(odebrane.rfind("\x10\x05", 0) == 0, p.sprawdzenieLacza) << p.akcja;
    }
    EXPECT_TRUE(komunikaty.Komunikaty().empty());
    EXPECT_TRUE(wyjatki.empty());
}

// The test never calls DrukarkaVelmira, so no port is open and each of the three checking items
// fails at the check.
TEST_F(OknoVelmira, DialogIsShownAfterAFailedLinkCheck) {
    // No port open: the check tells it once and the dialog shows what it held.
    for (const char* akcja : {"ProgramowaniestawekPTU1", "Programowaniezegara1", "Stankasy1"}) {
        // Cleared each round, so "once" and "one dialog" are counted per item.
        komunikaty.Czysc();
        modalne.clear();
        Kliknij(Form1, akcja);
        EXPECT_EQ(modalne.size(), 1u) << akcja;
        EXPECT_EQ(komunikaty.Teksty(), std::vector<std::string>{"Open port error."}) << akcja;
    }
}

// The model is compared exactly: lower case, a trailing space or an empty model all give the
// 40-character line.
TEST_F(OknoVelmira, HeaderLinesAreTwentyCharactersOnlyOnTheZuno) {
    const std::pair<const char*, int> przypadki[] = {
        {"KORVAN Zuno", 20}, {"korvan zuno", 40}, {"KORVAN Zuno ", 40}, {"", 40}, {"KORVAN Velmira", 40}};
    for (const auto& [model, dlugosc] : przypadki) {
        StatusUrzadzenia[0] = model;
        int widziana = 0;
        // widziana stays 0 unless the callback for Form4 runs, so an item that opens no header
        // dialog fails every case.
        PrzyOknie("Form4", [&](QDialog&) { widziana = Form4->DlugoscLinii; });
        Kliknij(Form1, "Programowanienagwka1");
        EXPECT_EQ(widziana, dlugosc) << model;
    }
}

// The texts of the seven status values, DLE group first.
std::vector<QString> Statusy() {
    // Label7, Label8 and Label9 form the DLE group; Label14, Label15, Label16 and Label18 the ENQ
    // group, in the order the expectations list them.
    std::vector<QString> w;
    for (QLabel* l : {Form1->Label7, Form1->Label8, Form1->Label9, Form1->Label14, Form1->Label15, Form1->Label16,
                      Form1->Label18})
        w.push_back(l->text());
    return w;
}

TEST_F(OknoVelmira, EachPobierzRefreshesOnlyItsOwnGroup) {
    DrukarkaVelmira();
    StanVelmira([](sim::PersonaDrukarkiVelmira& d) {
        d.bajtDLE = 0x04;
        d.bajtENQ = 0x0C;
    });
    Pokaz(*Form1);
    Kliknij(Form1, "BitBtn1");
    // BitBtn1 fills only the DLE group and leaves the ENQ labels at "-----", even though both
    // bytes went out (next line).
    EXPECT_EQ(Statusy(), (std::vector<QString>{"TAK", "NIE", "NIE", "-----", "-----", "-----", "-----"}));
    EXPECT_EQ(Peer().Odebrane(), "\x10\x05");

    // The check reads both bytes; the ENQ button shows only its own.
    StanVelmira([](sim::PersonaDrukarkiVelmira& d) { d.bajtDLE = 0x07; });
    Kliknij(Form1, "BitBtn2");
    EXPECT_EQ(Statusy(), (std::vector<QString>{"TAK", "NIE", "NIE", "TAK", "TAK", "NIE", "NIE"}));
    EXPECT_EQ(TekstyDLE[1], "TAK");
    EXPECT_TRUE(komunikaty.Komunikaty().empty());
    Zdjecie(*Form1, "okno-drukarki-velmira");
}

TEST_F(OknoVelmira, FailedLinkCheckLeavesTheLabels) {
    DrukarkaVelmira();
    Cisza();
    // The printer stays silent on the status query, so both buttons must fail the same way.
    StanVelmira([](sim::PersonaDrukarkiVelmira& d) { d.ciszaNaStatus = true; });
    const auto przed = Statusy();
    for (const char* przycisk : {"BitBtn1", "BitBtn2"}) {
        komunikaty.Czysc();
        Pokaz(*Form1);
        Kliknij(Form1, przycisk);
        ASSERT_EQ(komunikaty.Komunikaty().size(), 1u) << przycisk;
        EXPECT_EQ(komunikaty.Komunikaty()[0].komunikat, "Urządzenie nie odpowiada."_w);
        EXPECT_EQ(komunikaty.Komunikaty()[0].sposob, "Sprawdź połączenie urządzenia z komputerem."_w);
        // A failed check must leave all seven labels as they were before the click.
        EXPECT_EQ(Statusy(), przed) << przycisk;
    }

    // A status byte of 0 counts as no answer.
    StanVelmira([](sim::PersonaDrukarkiVelmira& d) {
        d.ciszaNaStatus = false;
        // The printer answers again, but with a zero DLE byte; BitBtn1 must report it as no
        // answer, and the labels stay put.
        d.bajtDLE = 0;
    });
    komunikaty.Czysc();
    Kliknij(Form1, "BitBtn1");
    EXPECT_EQ(komunikaty.Teksty(), std::vector<std::string>{"Urządzenie nie odpowiada."_w});
    EXPECT_EQ(Statusy(), przed);

    // With the port closed the failure is the port error, which comes with an empty remedy line.
    PortKomunikacyjny.Close();
    komunikaty.Czysc();
    Kliknij(Form1, "BitBtn1");
    ASSERT_EQ(komunikaty.Komunikaty().size(), 1u);
    EXPECT_EQ(komunikaty.Komunikaty()[0].komunikat, "Open port error.");
    EXPECT_EQ(komunikaty.Komunikaty()[0].sposob, "");
    EXPECT_EQ(Statusy(), przed);
}

// While a database worker runs (an offline save or conversion), the printer windows' items that
// talk to the printer are refused with one message and send nothing; the diagrams and the about
// box open as always.
TEST_F(OknoVelmira, ItemsOfBothPrinterWindowsWaitForADatabaseWorker) {
    DrukarkaVelmira("KORVAN Velmira-A", "3.01");
    // The worker runs until PrzerwijICzekaj stops it, so every item below sees a database
    // operation in progress.
    formy::OperacjaOkna praca;
    ASSERT_TRUE(praca.Uruchom(testy::PracujDoZatrzymania));
    Peer().CzyscOdebrane();
    // Both printer windows are walked through their common OknoDrukarki base: the VELMIRA one and
    // the KORVAN one.
    for (OknoDrukarki* okno : {static_cast<OknoDrukarki*>(Form1.get()), static_cast<OknoDrukarki*>(Form77.get())}) {
        int odmowy = 0;
        for (QAction* a : okno->findChildren<QAction*>()) {
            // Actions that are unnamed, open a submenu, are disabled, or select the device or exit
            // the program are not judged.
            if (a->objectName().isEmpty() || a->menu() || a == okno->Wybrurzdzenia1 || a == okno->Wyjcie1 ||
                !a->isEnabled())
                continue;
            SCOPED_TRACE(okno->objectName().toStdString() + " " + a->objectName().toStdString());
            komunikaty.Czysc();
            modalne.clear();
            a->trigger();
            // Schematy1 and Oprogramie1 are the only items that open their dialog during the
            // operation, with no message.
            if (a == okno->Schematy1 || a == okno->Oprogramie1) {
                EXPECT_EQ(modalne.size(), 1u);
                EXPECT_TRUE(komunikaty.Komunikaty().empty());
                continue;
            }
            ++odmowy;
            EXPECT_TRUE(modalne.empty());
            ASSERT_EQ(komunikaty.Komunikaty().size(), 1u);
            EXPECT_EQ(komunikaty.Komunikaty()[0].komunikat, "Trwa operacja na bazie danych."_w);
            EXPECT_EQ(komunikaty.Komunikaty()[0].sposob, "Zaczekaj na jej zakończenie."_w);
        }
        // The floor of 15 refusals keeps the test from passing when the filter above skips nearly
        // every action.
        EXPECT_GE(odmowy, 15) << okno->objectName().toStdString();
    }
    // Checked across both windows: no refused item sent any byte.
    EXPECT_EQ(Peer().Odebrane(), "");
    praca.PrzerwijICzekaj();
}

}  // namespace
