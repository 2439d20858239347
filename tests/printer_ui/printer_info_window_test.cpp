// "Informacje o drukarce" of both printer main windows: which information window, what it
// shows, the electronic copy's free space and how failures are told.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <thread>

#include "core/cp1250.h"
#include "forms/text_bridge.h"
#include "printer_ui/korvan_main_window.h"
#include "printer_ui/printer_fixture.h"
#include "printer_ui/printer_info.h"
#include "printer_ui/printer_info_window.h"
#include "printer_ui/printer_info_window_new.h"
#include "printer_ui/velmira_main_window.h"
#include "support/wait.h"

namespace {

// Fixture for the tests of the "Informacje o drukarce" item: a helper drives the item from either
// main window and collects label texts from whichever information window it runs.
class InformacjeODrukarce : public testy::TestDrukarki {
protected:
    // Runs the menu item and returns the texts of the labels named, as the window showed them.
    std::map<std::string, QString> Pokaz(QObject* okno, const std::vector<const char*>& etykiety) {
        // The map is filled only if one of the two information windows runs modally, so a click
        // that runs no window returns an empty map.
        std::map<std::string, QString> w;
        const auto zbierz = [&](QDialog& d) {
            for (const char* e : etykiety) w[e] = Tekst(&d, e);
        };
        // The same collecting action is set for both windows, so a test need not know beforehand
        // whether Form3 or Form3_df will run; the window actually run is checked through modalne.
        PrzyOknie("Form3", zbierz);
        PrzyOknie("Form3_df", zbierz);
        Kliknij(okno, "Informacjeodrukarce1");
        return w;
    }
    // Converts a UTF-8 literal through formy::ZQt, so an expected text with Polish letters ("brak
    // nośnika") compares in the same form as a label text converted the same way.
    static std::string W(const char* utf8) { return formy::ZQt(QString::fromUtf8(utf8)); }
};

// Table of printer identities: each row names the window the item runs and the firmware text
// Label31 shows. That text is not always the version given: 4.01 and 5.01 show "1.01", and
// Velmira-A 3.01 shows "2.01".
TEST_F(InformacjeODrukarce, VelmiraWindowPicksTheWindowAndTheFirmwareShown) {
    struct Przypadek {
        const char* model;
        const char* wersja;
        const char* protokol;
        const char* okno;
        const char* wersjaPokazana;
    };
    const Przypadek przypadki[] = {
        {"KORVAN Velmira", "4.01", "VELMIRA", "Form3_df", "1.01"},
        {"KORVAN Velmira FV EJ", "5.01", "VELMIRA", "Form3_df", "1.01"},
        {"KORVAN Velmira", "4.02", "VELMIRA", "Form3", "4.02"},
        {"KORVAN Velmira-A", "3.01", "VELMIRA", "Form3", "2.01"},
        {"KORVAN Velmira-A", "4.01", "VELMIRA", "Form3", "4.01"},
        // A newer printer the identification does not tag keeps field 30 as it was.
        {"KORVAN Velmira FV", "3.01", "", "Form3_df", "3.01"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.model) + " " + p.wersja + " " + p.protokol);
        // Every row puts a new printer on the line with its own identity fields, and modalne is
        // cleared so only this row's window is compared.
        DrukarkaVelmira(p.model, p.wersja, p.protokol);
        modalne.clear();
        const auto w = Pokaz(Form1.get(), {"Label31"});
        EXPECT_EQ(modalne, std::vector<QString>{p.okno});
        EXPECT_EQ(w.at("Label31"), p.wersjaPokazana);
    }
    // No row may tell a device message, whichever window it picks.
    EXPECT_TRUE(komunikaty.Komunikaty().empty());
}

TEST_F(InformacjeODrukarce, VelmiraNewerWindowShowsTheRecordsAndInvoiceTotals) {
    DrukarkaVelmira("KORVAN Velmira", "4.01");
    const auto w = Pokaz(Form1.get(), {"Label12", "Label21", "Label29", "Label30", "Label38", "Label39", "Label48",
                                 "Label56", "Label50", "Label58", "Label13", "Label15", "Label20", "Label32",
                                 "Label6", "Label35", "Label36", "Label37"});
    // No printer state is changed, so every expected value is what the simulated printer answers
    // unaided.
    EXPECT_EQ(w.at("Label12"), "Fiskalny");
    EXPECT_EQ(w.at("Label21"), "07-03-09");
    EXPECT_EQ(w.at("Label29"), "07-03-09");
    EXPECT_EQ(w.at("Label30"), "ABC12345678");
    EXPECT_EQ(w.at("Label38"), "12");
    EXPECT_EQ(w.at("Label39"), "3");
    EXPECT_EQ(w.at("Label48"), "42");
    EXPECT_EQ(w.at("Label56"), "12.00");
    EXPECT_EQ(w.at("Label50"), "0.00");
    EXPECT_EQ(w.at("Label58"), "3");
    EXPECT_EQ(w.at("Label13"), "100.00");
    EXPECT_EQ(w.at("Label15"), "8.50");
    EXPECT_EQ(w.at("Label20"), "12.");
    EXPECT_EQ(w.at("Label32"), "23.00");
    EXPECT_EQ(w.at("Label6"), "0.00");
    EXPECT_EQ(w.at("Label35"), "Zwolniona");
    EXPECT_EQ(w.at("Label36"), "Nieaktywna");
    EXPECT_EQ(w.at("Label37"), "Nieaktywna");
    // The words are for the labels: the record keeps the printer's rates.
    EXPECT_EQ(StatusUrzadzenia[17], "100");
    EXPECT_EQ(StatusUrzadzenia[18], "101");
    const std::vector<std::string> wyslane = Ladunki();
    // The whole command sequence of one showing in this window, in order; adding, dropping or
    // reordering a read breaks this check.
    EXPECT_EQ(wyslane, (std::vector<std::string>{"23#s", "24#s", "#v", "243;1$r", "22#s", "243;0$r"}));
}

// The rate fields hold both "101.00" and "101" (shown "Nieaktywna") and "100.00" and "100" (shown
// "Zwolniona"); the other rates stay "23.00" and show as numbers. Records 13 to 16 keep "101",
// "101", "100", "100", so "101.00" is kept as "101".
TEST_F(InformacjeODrukarce, RatesInWordsInTheOlderWindowAndTheRecordKeepsThem) {
    auto d = DrukarkaVelmira("KORVAN Velmira", "4.02");
    StanVelmira([](sim::PersonaDrukarkiVelmira& p) {
        for (int i = 0; i < 7; ++i) p.info23[9 + i] = "23.00";
        p.info23[9] = "101.00";
        p.info23[10] = "101";
        p.info23[11] = "100.00";
        p.info23[12] = "100";
    });
    const auto w = Pokaz(Form1.get(), {"Label32", "Label33", "Label34", "Label6", "Label35", "Label14"});
    EXPECT_EQ(w.at("Label32"), "Nieaktywna");
    EXPECT_EQ(w.at("Label33"), "Nieaktywna");
    EXPECT_EQ(w.at("Label34"), "Zwolniona");
    EXPECT_EQ(w.at("Label6"), "Zwolniona");
    EXPECT_EQ(w.at("Label35"), "23.00");
    EXPECT_EQ(w.at("Label14"), "12.00");
    EXPECT_EQ(StatusUrzadzenia[13], "101");
    EXPECT_EQ(StatusUrzadzenia[14], "101");
    EXPECT_EQ(StatusUrzadzenia[15], "100");
    EXPECT_EQ(StatusUrzadzenia[16], "100");
}

// Field 1 of the "23#s" answer set to "0" makes the printer non-fiscal. Version 4.01 runs Form3_df
// and 4.02 runs Form3, and both show dashes for the fiscal dates and counts while the serial
// number is still shown.
TEST_F(InformacjeODrukarce, NonFiscalPrinterShowsDashesInBothVelmiraWindows) {
    for (const char* wersja : {"4.01", "4.02"}) {
        DrukarkaVelmira("KORVAN Velmira", wersja);
        StanVelmira([](sim::PersonaDrukarkiVelmira& p) { p.info23[1] = "0"; });
        const auto w = Pokaz(Form1.get(), {"Label12", "Label29", "Label39", "Label48", "Label21", "Label30"});
        EXPECT_EQ(w.at("Label12"), "Niefiskalny") << wersja;
        for (const char* e : {"Label29", "Label39", "Label48", "Label21"}) EXPECT_EQ(w.at(e), "---") << wersja << e;
        EXPECT_EQ(w.at("Label30"), "ABC12345678") << wersja;
    }
}

// On version 2.01 a zero total ("0.00" in field 17) makes the window send "28#s" and show "Zerowe"
// in Label13, which is hidden until that showing.
TEST_F(InformacjeODrukarce, ZeroTotalsStateIsReadAndJudgedAtThisShowing) {
    DrukarkaVelmira("KORVAN Velmira", "2.01");
    StanVelmira([](sim::PersonaDrukarkiVelmira& p) { p.info23[17] = "0.00"; });
    EXPECT_FALSE(Form3->Label13->isVisibleTo(Form3.get()));
    const auto w = Pokaz(Form1.get(), {"Label13"});
    EXPECT_EQ(w.at("Label13"), "Zerowe");
    EXPECT_TRUE(Form3->Label13->isVisibleTo(Form3.get()));
    EXPECT_EQ(RozkazyVelmira().back().payload, "28#s");

    // A model without that state is not asked, and the label stays visible once shown.
    DrukarkaVelmira("KORVAN Velmira", "4.02");
    // Commands are counted before this showing, so the check covers only what this showing sends.
    const auto przed = RozkazyVelmira().size();
    Pokaz(Form1.get(), {"Label13"});
    for (std::size_t i = przed; i < RozkazyVelmira().size(); ++i) EXPECT_NE(RozkazyVelmira()[i].payload, "28#s");
    EXPECT_TRUE(Form3->Label13->isVisibleTo(Form3.get()));
}

// Cisza() comes first, as the fixture requires for a silent printer. With the status unanswered no
// information window runs and only the no-answer message is told.
TEST_F(InformacjeODrukarce, SilentPrinterGetsNoWindow) {
    DrukarkaVelmira("KORVAN Velmira", "4.01");
    Cisza();
    StanVelmira([](sim::PersonaDrukarkiVelmira& p) { p.ciszaNaStatus = true; });
    Kliknij(Form1, "Informacjeodrukarce1");
    EXPECT_TRUE(modalne.empty());
    EXPECT_EQ(komunikaty.Teksty(), std::vector<std::string>{"Urządzenie nie odpowiada."_w});
}

// Label62 shows the free space divided by 1024 with the rest dropped (1023 gives "0kB", 1536 gives
// "1kB"). Label64 shows the same quotient to two places with a comma (1023 gives "1,00MB", 1536
// gives "1,50MB"). A value past 32 bits (4294967296) is still shown in full. Medium state "0"
// shows "brak nośnika".
TEST_F(InformacjeODrukarce, ElectronicCopyValues) {
    struct Przypadek {
        const char* wolne;
        const char* nosnik;
        const char* bufor;       // shown in Label62
        const char* naNosniku;   // shown in Label64
    };
    const Przypadek przypadki[] = {
        {"5120", "1", "5kB", "5,00MB"},
        {"1023", "1", "0kB", "1,00MB"},
        {"0", "1", "0kB", "0,00MB"},
        {"1536", "1", "1kB", "1,50MB"},
        {"4294967296", "1", "4194304kB", "4194304,00MB"},
        {"1536", "0", "1kB", "brak nośnika"},
        {"1536", "2", "1kB", "-----"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.wolne) + " / " + p.nosnik);
        DrukarkaVelmira("KORVAN Velmira FV EJ", "5.01");
        // The fake device object replaces the printer's own as PosDevice, so the electronic copy
        // values come from the fake device while the printer still answers the other reads.
        AtrapaUrzadzenia& a = Atrapa();
        a.wolneMiejsce = p.wolne;
        a.nosnik = p.nosnik;
        // Reset before each row; the medium state "2" row expects this same text in Label64.
        Form3_df->Label64->setText("-----");
        const auto w = Pokaz(Form1.get(), {"Label62", "Label64"});
        EXPECT_EQ(formy::ZQt(w.at("Label62")), p.bufor);
        EXPECT_EQ(formy::ZQt(w.at("Label64")), W(p.naNosniku));
    }
    EXPECT_TRUE(komunikaty.Komunikaty().empty());
}

// The invoice totals after a clean showing, then a showing whose "22#s" gets no answer, is
// ended with Escape (its answer comes later), or is answered with fields that cannot be read:
// every invoice label reads "-----", none keeps the earlier showing's value, and the totals
// are switched off again.
enum class Faktury { Cisza, Escape, Nieczytelne };

// The Escape row presses the key from a second thread. TearDown joins it, so a failed assertion
// that ends the test early does not destroy a joinable std::thread, which would call
// std::terminate.
class FakturyNieodczytane : public InformacjeODrukarce, public ::testing::WithParamInterface<Faktury> {
protected:
    void TearDown() override {
        if (osoba_.joinable()) osoba_.join();
        InformacjeODrukarce::TearDown();
    }
    std::thread osoba_;
};

TEST_P(FakturyNieodczytane, InvoiceTotalsNotReadNowAreMarkedUnread) {
    const std::vector<const char*> etykiety = {"Label58", "Label13", "Label15", "Label16",
                                               "Label17", "Label18", "Label19", "Label20"};
    DrukarkaVelmira("KORVAN Velmira", "4.01");
    // The first showing is clean and fills the invoice labels, so the second showing must
    // overwrite them rather than leave them.
    ASSERT_EQ(Pokaz(Form1.get(), etykiety).at("Label58"), "3");
    // Clearing what the printer received lets the Escape thread match only the second showing's
    // "22#s", not the first.
    Peer().CzyscOdebrane();
    switch (GetParam()) {
        case Faktury::Cisza:
            // Cisza() is needed here because the "22#s" handler below returns nothing, so that
            // wait gets no answer.
            Cisza();
            StanVelmira([](sim::PersonaDrukarkiVelmira& p) {
                p.UstawObsluge("22#s", [](sim::PersonaDrukarkiVelmira&, const sim::RozkazVelmira&) { return std::string(); });
            });
            break;
        case Faktury::Escape: {
            // The answer to "22#s" comes 2 s late, giving the Escape time to end the wait first.
            StanVelmira([](sim::PersonaDrukarkiVelmira& p) { p.opoznienia["22#s"] = 2000; });
            // The key is made here, on the window thread, as input events are.
            auto* escape = new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            // The thread waits up to 20000 for the "22#s" bytes and then posts the key to Form1;
            // postEvent takes ownership of the event. If the bytes never come, the thread deletes
            // the event itself.
            osoba_ = std::thread([this, escape] {
                if (Peer().CzekajNa([](const std::string& s) { return s.find("22#s") != std::string::npos; }, 20000))
                    QCoreApplication::postEvent(Form1.get(), escape);
                else
                    delete escape;
            });
            break;
        }
        case Faktury::Nieczytelne:
            StanVelmira([](sim::PersonaDrukarkiVelmira& p) {
                p.UstawObsluge("22#s", [](sim::PersonaDrukarkiVelmira& d, const sim::RozkazVelmira&) {
                    // A data frame whose fields "x;y;z" cannot be read as totals, followed by the
                    // closing.
                    return sim::PersonaDrukarkiVelmira::RamkaDanych("000", "x;y;z") + d.Zamkniecie();
                });
            });
            break;
    }
    const auto w = Pokaz(Form1.get(), etykiety);
    // The Escape thread has ended before the labels are judged. In the other rows it never started
    // and is not joinable.
    if (osoba_.joinable()) osoba_.join();
    for (const char* e : etykiety) EXPECT_EQ(w.at(e), "-----") << e;
    // In every row the closing "243;0$r" is still the last command sent.
    EXPECT_EQ(Ladunki().back(), "243;0$r");
    // Waits until the simulated printer has sent all it holds; in the Escape row this includes the
    // late "22#s" answer.
    EXPECT_TRUE(testy::CzekajAz([&] { return Peer().WszystkoWyslane(); }, "the late answer"));
}

// The three instances are named Silent, Escaped and Unreadable after their parameter.
INSTANTIATE_TEST_SUITE_P(KazdaUsterka, FakturyNieodczytane,
                         ::testing::Values(Faktury::Cisza, Faktury::Escape, Faktury::Nieczytelne),
                         [](const auto& i) {
                             return i.param == Faktury::Cisza ? "Silent" : i.param == Faktury::Escape ? "Escaped" : "Unreadable";
                         });

// Status 2 tells nothing, and status 16 tells only the buffer message. Status 0 with an empty,
// non-numeric or 20-digit free space tells both the buffer and the medium messages with the parser
// error. In every row Form3_df still runs, and Label62 reads "-----".
TEST_F(InformacjeODrukarce, ElectronicCopyFailuresAreToldAndTheWindowStillShows) {
    const std::string bufor = "Błąd podczas odczytu danych o buforze kopii elektronicznej."_w;
    const std::string nosnik = "Błąd podczas odczytu danych o nośniku kopii elektronicznej."_w;
    const std::string zlaOdpowiedz = "STATUS_REGEXPARSER_ERR Błąd paresera (składnia wyrażenia)."_w;
    struct Przypadek {
        int status;
        const char* wolne;
        std::vector<Komunikat> oczekiwane;
    };
    const Przypadek przypadki[] = {
        {2, "5120", {}},
        {16, "5120", {{bufor, "STATUS_POS_CMD_ERR Niepoprawna sekwencja (lub błąd jej wykonania)"_w}}},
        {0, "", {{bufor, zlaOdpowiedz}, {nosnik, zlaOdpowiedz}}},
        {0, "12a", {{bufor, zlaOdpowiedz}, {nosnik, zlaOdpowiedz}}},
        {0, "99999999999999999999", {{bufor, zlaOdpowiedz}, {nosnik, zlaOdpowiedz}}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::to_string(p.status) + " " + p.wolne);
        DrukarkaVelmira("KORVAN Velmira FV EJ", "5.01");
        AtrapaUrzadzenia& a = Atrapa();
        a.Zwroc("EcBufInfoGet", p.status);
        a.wolneMiejsce = p.wolne;
        // A stale text is put in first, so the check proves the earlier value is replaced and not
        // shown as read.
        Form3_df->Label62->setText("stare");
        komunikaty.Czysc();
        modalne.clear();
        const auto w = Pokaz(Form1.get(), {"Label62"});
        EXPECT_EQ(modalne, std::vector<QString>{"Form3_df"});
        EXPECT_EQ(w.at("Label62"), "-----") << "an earlier showing's value is not shown as read";
        const auto k = komunikaty.Komunikaty();
        ASSERT_EQ(k.size(), p.oczekiwane.size());
        for (std::size_t i = 0; i < k.size(); ++i) {
            EXPECT_EQ(k[i].komunikat, p.oczekiwane[i].komunikat);
            EXPECT_EQ(k[i].sposob, p.oczekiwane[i].sposob);
        }
    }
}

// From the KORVAN main window the item runs Form3_df as well. The values come from the KORVAN
// persona's queries, with amounts shown with a comma, and the queries go out in the order stot,
// scomm, sfsk, fmrecfisc.
TEST_F(InformacjeODrukarce, KorvanWindowShowsTheKorvanQueries) {
    DrukarkaKorvan("KORVAN Velmira", "4.01");
    const auto w = Pokaz(Form77.get(), {"Label12", "Label21", "Label29", "Label30", "Label31", "Label38", "Label39",
                                  "Label48", "Label58", "Label60", "Label13", "Label56", "Label32", "Label35",
                                  "Label36"});
    EXPECT_EQ(modalne, std::vector<QString>{"Form3_df"});
    EXPECT_EQ(w.at("Label31"), "1.01");
    EXPECT_EQ(w.at("Label12"), "Fiskalny");
    EXPECT_EQ(w.at("Label21"), "2023-01-15");
    EXPECT_EQ(w.at("Label29"), "2024-05-17");
    EXPECT_EQ(w.at("Label30"), "ABC12345678");
    EXPECT_EQ(w.at("Label38"), "345");
    EXPECT_EQ(w.at("Label58"), "12");
    EXPECT_EQ(w.at("Label39"), "2");
    EXPECT_EQ(w.at("Label48"), "145");
    EXPECT_EQ(w.at("Label60"), "3");
    EXPECT_EQ(w.at("Label13"), "1234,56");
    EXPECT_EQ(w.at("Label56"), "9876,54");
    EXPECT_EQ(w.at("Label32"), "23,00");
    EXPECT_EQ(w.at("Label35"), "Zwolniona");
    EXPECT_EQ(w.at("Label36"), "Nieaktywna");
    EXPECT_EQ(TotalizeryDf[24], "100,00");
    EXPECT_EQ(KomendyKorvan(), (std::vector<std::string>{"stot", "scomm", "sfsk", "fmrecfisc"}));
    EXPECT_TRUE(komunikaty.Komunikaty().empty());
}

// A first "scomm" item of "N" makes the printer non-fiscal. Then only "stot" and "scomm" are
// asked, the fiscal labels read "---" (even Label60, preset to "7"), and a rate with a point is
// shown as given.
TEST_F(InformacjeODrukarce, KorvanNonFiscalPrinterAndRatesWithAPoint) {
    DrukarkaKorvan("KRATO DF FV", "2.03");
    StanKorvan([](sim::PersonaKorvan& p) {
        p.dane["scomm"][0].wartosc = "N";
        for (auto& poz : p.dane["stot"])
            if (poz.kod == "va") poz.wartosc = "101.00";
    });
    Form3_df->Label60->setText("7");
    const auto w = Pokaz(Form77.get(), {"Label12", "Label29", "Label39", "Label48", "Label60", "Label21", "Label31",
                                  "Label32"});
    EXPECT_EQ(w.at("Label12"), "Niefiskalny");
    for (const char* e : {"Label29", "Label39", "Label48", "Label60", "Label21"}) EXPECT_EQ(w.at(e), "---") << e;
    EXPECT_EQ(w.at("Label31"), "2.03");
    EXPECT_EQ(w.at("Label32"), "101.00");
    EXPECT_EQ(KomendyKorvan(), (std::vector<std::string>{"stot", "scomm"}));
}

TEST_F(InformacjeODrukarce, KorvanElectronicCopyThroughItsDeviceObject) {
    DrukarkaKorvan("KORVAN Velmira FV EJ", "5.01");
    const auto w = Pokaz(Form77.get(), {"Label62", "Label64"});
    EXPECT_EQ(w.at("Label62"), "1kB");
    EXPECT_EQ(w.at("Label64"), "2000,00MB");
    EXPECT_TRUE(komunikaty.Komunikaty().empty());

    // A command error: the device object's message first, then the window's.
    StanKorvan([](sim::PersonaKorvan& p) { p.bledyPolecen["ecbufinfoget"] = 3; });
    komunikaty.Czysc();
    // No labels are collected; only the two messages told by this showing matter.
    Pokaz(Form77.get(), {});
    const auto k = komunikaty.Komunikaty();
    ASSERT_EQ(k.size(), 2u);
    EXPECT_EQ(k[1].komunikat, "Błąd podczas odczytu danych o buforze kopii elektronicznej."_w);
    EXPECT_EQ(k[1].sposob, "STATUS_POS_CMD_ERR Niepoprawna sekwencja (lub błąd jej wykonania)"_w);
}

// Both windows with every part they can show, as pictures: each part inside the window and clear
// of the others, so that none hides another part's values.
TEST_F(InformacjeODrukarce, EveryPartShownFitsTheWindow) {
    // Checks each visible panel, and Label13, in the shown dialog: it must lie inside the dialog
    // and overlap none checked before it. At least two parts must be found before the picture is
    // taken.
    const auto czesci = [&](QDialog& d, const QString& zdjecie) {
        std::vector<QRect> zajete;
        for (QWidget* w : d.findChildren<QWidget*>()) {
            if (!w->isVisible() || !(w->objectName().startsWith("Panel") || w->objectName() == "Label13")) continue;
            // mapTo places nested widgets in the dialog's own coordinates, so parts in different
            // parents are compared in one space.
            const QRect r(w->mapTo(&d, QPoint(0, 0)), w->size());
            EXPECT_TRUE(d.rect().contains(r)) << w->objectName().toStdString();
            for (const QRect& inny : zajete) EXPECT_FALSE(inny.intersects(r)) << w->objectName().toStdString();
            zajete.push_back(r);
        }
        EXPECT_GE(zajete.size(), 2u) << d.objectName().toStdString();
        Zdjecie(d, zdjecie);
    };
    DrukarkaVelmira("KORVAN Velmira FV EJ", "5.01");
    // Both optional panels of the newer window are shown before the showing, and Panel1 is moved
    // to y 339 with its x kept, so the picture holds every part at once.
    Form3_df->Panel1->show();
    Form3_df->Panel1->move(Form3_df->Panel1->x(), 339);
    Form3_df->Panel2->show();
    PrzyOknie("Form3_df", [&](QDialog& d) { czesci(d, "informacje-o-drukarce-nowe"); });
    Kliknij(Form1, "Informacjeodrukarce1");
    // Velmira-A 3.01 runs the older Form3, as in the window table above, where its optional panel
    // and Label13 are shown first.
    DrukarkaVelmira("KORVAN Velmira-A", "3.01");
    Form3->Panel1->show();
    Form3->Label13->show();
    PrzyOknie("Form3", [&](QDialog& d) { czesci(d, "informacje-o-drukarce"); });
    Kliknij(Form1, "Informacjeodrukarce1");
    // Both windows ran, newer first, one per click.
    EXPECT_EQ(modalne, (std::vector<QString>{"Form3_df", "Form3"}));
}

}  // namespace
