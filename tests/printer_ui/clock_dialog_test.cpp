// The printers' clock dialog over the simulated printers of both families, with a fixed PC clock.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <QTimer>
#include <ctime>

#include "core/pc_clock.h"
#include "printer_ui/clock_dialog.h"
#include "printer_ui/korvan_main_window.h"
#include "printer_ui/printer_fixture.h"
#include "printer_ui/velmira_main_window.h"
#include "support/wait.h"

namespace {

using Pola = std::vector<QString>;

// Fixture for the clock dialog. It freezes the PC clock so that the PC-time label and the six
// edits can be compared with exact text.
class ZegarDrukarki : public testy::TestDrukarki {
protected:
    void SetUp() override {
        TestDrukarki::SetUp();
        // The frozen moment 2009-03-05 07:04:09 is shown as "09-03-05 07:04:09": two-digit year
        // first, seconds kept.
        ZegarStoi(testy::Chwila(2009, 3, 5, 7, 4, 9));
    }
    // The dialog opens from the given main window's menu entry, and Form7 must be the newest modal
    // dialog. ASSERT_EQ inside this void helper stops only the helper, so the calling test goes
    // on.
    void Otworz(QDialog* glowne) {
        Kliknij(glowne, "Programowaniezegara1");
        ASSERT_EQ(modalne.back(), "Form7");
        Pokaz(*Form7);
    }
    // Collects Edit1 to Edit6 in that order: year, month, day, hour, minute, second, as the
    // expectations {"09","03","05","07","04","09"} show.
    Pola Edycje() {
        Pola t;
        for (const char* n : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6"}) t.push_back(Tekst(Form7, n));
        return t;
    }
    // The VELMIRA payloads picked out by the "$c" mnemonic. The tests compare each one whole, with
    // its trailing part.
    std::vector<std::string> Zegary() { return Ladunki("$c"); }
    // Keeps the "da" argument of each KORVAN rtcset query, in the order sent. Other commands are
    // skipped.
    std::vector<std::string> Rtcset() {
        std::vector<std::string> w;
        for (const auto& z : ZapytaniaKorvan())
            if (z.komenda == "rtcset") w.push_back(z.Wartosc("da"));
        return w;
    }
};

TEST_F(ZegarDrukarki, BothOpenersShowBothClocksAndStartTheEditsAtThePcMoment) {
    DrukarkaVelmira();  // its clock: 07-03-09 14:05:30
    Otworz(Form1.get());
    EXPECT_EQ(Tekst(Form7, "Label3"), "09-03-05 07:04:09");
    EXPECT_EQ(Tekst(Form7, "Label5"), "07-03-09 14:05:30");
    EXPECT_EQ(Edycje(), (Pola{"09", "03", "05", "07", "04", "09"}));
    EXPECT_EQ(Tekst(Form7, "Label4"), "Aktualny czas drukarki");
    EXPECT_EQ(Tekst(Form7, "Label7"), "MIESIĄC : ");
    Zdjecie(*Form7, "zegar-drukarki");
    Form7->close();

    // Typing "xx" into all six edits before opening shows that opening refills them from the PC
    // moment instead of keeping old text.
    DrukarkaKorvan();  // its clock: 2024-05-07 09:05:03
    for (int i = 1; i <= 6; ++i) Wpisz(Form7, ("Edit" + std::to_string(i)).c_str(), "xx");
    Otworz(Form77.get());
    // Opening from the KORVAN window sends a single rtcget and nothing else.
    EXPECT_EQ(KomendyKorvan(), std::vector<std::string>{"rtcget"});
    // The printer's four-digit year 2024 is shown as "24", in the same layout as the PC clock.
    EXPECT_EQ(Tekst(Form7, "Label5"), "24-05-07 09:05:03");
    EXPECT_EQ(Tekst(Form7, "Label3"), "09-03-05 07:04:09");
    EXPECT_EQ(Edycje(), (Pola{"09", "03", "05", "07", "04", "09"}));
    EXPECT_TRUE(komunikaty.Komunikaty().empty());
}

TEST_F(ZegarDrukarki, VelmiraSendsTheEditsAsTypedWithoutSecondsAndShowsTheClockReadBack) {
    DrukarkaVelmira();
    Otworz(Form1.get());
    Kliknij(Form7, "BitBtn1");
    // The first click sends one frame: the edits joined by ';'. The seconds field is sent as "0"
    // although Edit6 holds "09".
    ASSERT_EQ(Zegary(), std::vector<std::string>{"09;03;05;07;04;0$c001\rSERWIS\r"});
    // After setting the clock, the last command is a "#c" read. Its answer fills Label5, so
    // seconds show as 00.
    EXPECT_EQ(RozkazyVelmira().back().payload, "#c");
    EXPECT_EQ(Tekst(Form7, "Label5"), "09-03-05 07:04:00");
    // Other seconds program the same clock; nothing is checked or padded.
    Wpisz(Form7, "Edit6", "59");
    Kliknij(Form7, "BitBtn1");
    Wpisz(Form7, "Edit2", "13");
    Wpisz(Form7, "Edit3", "5");
    Kliknij(Form7, "BitBtn1");
    EXPECT_EQ(Zegary(), (std::vector<std::string>{"09;03;05;07;04;0$c001\rSERWIS\r", "09;03;05;07;04;0$c001\rSERWIS\r",
                                                  "09;13;5;07;04;0$c001\rSERWIS\r"}));
    EXPECT_TRUE(komunikaty.Komunikaty().empty());

    // A failed link check sends nothing.
    Cisza();
    // With the status query unanswered, the count stays at 3: no fourth "$c" frame goes out, and a
    // message is recorded.
    StanVelmira([](sim::PersonaDrukarkiVelmira& d) { d.ciszaNaStatus = true; });
    Kliknij(Form7, "BitBtn1");
    EXPECT_EQ(Zegary().size(), 3u);
    EXPECT_FALSE(komunikaty.Komunikaty().empty());
}

TEST_F(ZegarDrukarki, KorvanSendsTheDateWithTwentyBeforeTheYearAndNoSeconds) {
    DrukarkaKorvan();
    Otworz(Form77.get());
    Kliknij(Form7, "BitBtn1");
    Wpisz(Form7, "Edit6", "59");
    Kliknij(Form7, "BitBtn1");
    Wpisz(Form7, "Edit1", "9");
    Kliknij(Form7, "BitBtn1");
    // "20" is put before Edit1's text as typed: "09" gives 2009, but "9" gives "209". Seconds are
    // never sent, so Edit6 = "59" changes nothing.
    EXPECT_EQ(Rtcset(), (std::vector<std::string>{"2009-03-05,07:04", "2009-03-05,07:04", "209-03-05,07:04"}));
    // The printer's own clock label stays as read at opening.
    EXPECT_EQ(Tekst(Form7, "Label5"), "24-05-07 09:05:03");
}

TEST_F(ZegarDrukarki, ThePcClockRunsOnlyWhileTheWindowIsShown) {
    DrukarkaVelmira();
    auto* zegar = Znajdz<QTimer>(Form7, "Timer1");
    EXPECT_FALSE(zegar->isActive());
    Otworz(Form1.get());
    EXPECT_TRUE(zegar->isActive());
    EXPECT_EQ(zegar->interval(), 1000);
    // Moving the frozen clock and waiting for Label3 to follow proves that the one-second timer
    // re-reads the PC clock, not just sets the text once at opening.
    ZegarStoi(testy::Chwila(2026, 12, 31, 23, 59, 58));
    EXPECT_TRUE(testy::CzekajAz([] { return Form7->findChild<QLabel*>("Label3")->text() == "26-12-31 23:59:58"; },
                                "the clock shown"));
    // Closing with BitBtn2 hides the dialog and stops the timer.
    Kliknij(Form7, "BitBtn2");
    EXPECT_FALSE(Form7->isVisible());
    EXPECT_FALSE(zegar->isActive());
}

}  // namespace
