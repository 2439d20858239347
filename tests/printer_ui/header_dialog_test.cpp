// Header dialog of VELMIRA-protocol printers (TForm4): typing limit by model, programming over
// the simulated printer, header files, the counts, the arrows and the focus marking.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/cp1250.h"
#include "forms/colours.h"
#include "forms/focus.h"
#include "forms/seams.h"
#include "printer_ui/header_dialog.h"
#include "printer_ui/printer_fixture.h"
#include "printer_ui/velmira_main_window.h"
#include "support/file_contents.h"
#include "velmira/printer_files.h"
#include "velmira/printer_records.h"

namespace {

using testy::Czytaj;

// The colour every checkbox has when the dialog first shows, and the one the colour test paints
// back before each case.
constexpr long long kKolorPola = 5836043;

// Each test starts with an empty S_D_SETHDR record, so record checks see only what the test's
// actions filled in.
class NaglowekVelmira : public testy::TestDrukarki {
protected:
    void SetUp() override {
        TestDrukarki::SetUp();
        Rekord<S_D_SETHDR> = S_D_SETHDR{};
    }
    // Shows Form4 as the VELMIRA window's menu leaves it, with the given line width.
    void Otworz(int dlugosc = 40) {
        // The line width is set before showing, so the typing limit is in force once the dialog is
        // visible.
        Form4->Otworz(dlugosc);
        Pokaz(*Form4);
    }
    // The folder under the test data path where header files are saved and loaded.
    std::string Katalog() const { return dane.Sciezka() + "/NAGLOWEK"; }
};

TEST_F(NaglowekVelmira, LinesTakeTwentyCharactersOnlyOnTheZuno) {
    // Only the exact model text "KORVAN Zuno" gives 20 characters; the lowercase and empty texts
    // give 40.
    const std::pair<const char*, int> przypadki[] = {{"KORVAN Zuno", 20}, {"korvan zuno", 40}, {"", 40}};
    for (const auto& [model, dlugosc] : przypadki) {
        SCOPED_TRACE(model);
        StatusUrzadzenia[0] = model;
        QString wpisany;
        // Runs while the menu item shows Form4. Typing 45 characters shows the limit the field
        // holds.
        PrzyOknie("Form4", [&](QDialog& o) {
            Wpisz(&o, "Edit1", QString(45, 'x'));
            wpisany = Tekst(&o, "Edit1");
        });
        Kliknij(Form1, "Programowanienagwka1");
        EXPECT_EQ(wpisany.size(), dlugosc);
        EXPECT_EQ(Form4->DlugoscLinii, dlugosc);
    }
    // The opening step checks no link.
    EXPECT_TRUE(komunikaty.Komunikaty().empty());
}

TEST_F(NaglowekVelmira, BoldCentredLineGoesOutAfterTheLinkCheck) {
    auto drukarka = DrukarkaVelmira();
    Otworz();
    Wpisz(Form4, "Edit1", "ABC");
    Wpisz(Form4, "Edit3", "Sklep");
    Kliknij(Form4, "CheckBox1");  // bold, line 1
    Kliknij(Form4, "CheckBox2");  // centred, line 1
    Kliknij(Form4, "CheckBox6");  // centred, line 3
    Peer().CzyscOdebrane();
    Kliknij(Form4, "BitBtn1");

    // The link-check bytes come first, then the start of the header frame.
    EXPECT_EQ(Peer().Odebrane().substr(0, 6), "\x10\x05\x1BP0$");
    const auto rozkazy = RozkazyVelmira();
    ASSERT_FALSE(rozkazy.empty());
    EXPECT_EQ(rozkazy.back().parametry + rozkazy.back().mnemonik, "0$f");
    StanVelmira([](sim::DrukarkaVelmiraZUstawieniami& d) {
        EXPECT_EQ(d.stan->naglowek[0], "\x0E        ABC");
        EXPECT_EQ(d.stan->naglowek[1], "");
        EXPECT_EQ(d.stan->naglowek[2], std::string(17, ' ') + "Sklep");
        EXPECT_EQ(d.stan->numerKasyNaglowka, "001");
        EXPECT_EQ(d.stan->kasjerNaglowka, "SERWIS");
    });
    const S_D_SETHDR& r = Rekord<S_D_SETHDR>;
    // The record keeps the raw line text and flags separate; padding and bold bytes exist only in
    // the sent frame.
    EXPECT_EQ(r.Linie[0], "ABC");
    EXPECT_EQ(r.Pogrubienie[0], 1);
    EXPECT_EQ(r.Wysrodkowanie[0], 1);
    EXPECT_EQ(r.Pogrubienie[2], 0);
    EXPECT_EQ(r.Wysrodkowanie[2], 1);
    EXPECT_TRUE(komunikaty.Komunikaty().empty());
    Zdjecie(*Form4, "naglowek-velmira");
}

TEST_F(NaglowekVelmira, SavedFileIsTheHeaderFrameUnderTheNameTheTxtRuleGives) {
    const std::pair<const char*, const char*> nazwy[] = {
        {"a", "a.txt"}, {"b.txt", "b.txt"}, {"c.TXT", "c.TXT"}, {"d.Txt", "d.Txt.txt"}};
    Otworz();
    Wpisz(Form4, "Edit1", "Firma");
    Form4->Edit[1]->setText(QString::fromUtf8("ul. Długa 1"));
    Kliknij(Form4, "CheckBox3");  // bold, line 2
    for (const auto& [wybrana, zapisana] : nazwy) {
        SCOPED_TRACE(wybrana);
        formy::UstawNastepnyPlik(QString::fromStdString(Katalog() + "/" + wybrana));
        Kliknij(Form4, "BitBtn5");
        const std::string plik = Katalog() + "/" + zapisana;
        ASSERT_TRUE(std::filesystem::exists(plik));
        // The saved file matches FormatujNaglowek() built from the record the save filled.
        EXPECT_EQ(Czytaj(plik), FormatujNaglowek());
    }
    // The record holds the line in CP1250; the file check below holds the Mazovia byte.
    EXPECT_EQ(Rekord<S_D_SETHDR>.Linie[1], "ul. D\xB3uga 1");
    EXPECT_EQ(Rekord<S_D_SETHDR>.Pogrubienie[1], 1);
    // The file is in Mazovia, as the printer takes it.
    EXPECT_NE(Czytaj(Katalog() + "/a.txt").find("ul. D\x92uga 1\r"), std::string::npos);
    EXPECT_TRUE(komunikaty.Komunikaty().empty());
}

TEST_F(NaglowekVelmira, LineHoldingXonOrXoffIsRefusedWithTheCauseAndNeitherSentNorSaved) {
    // Runs once for each of the two flow-control characters, with fresh messages and a fresh
    // printer each time.
    for (const QChar znak : {QChar(0x13), QChar(0x11)}) {
        SCOPED_TRACE(int(znak.unicode()));
        komunikaty.Czysc();
        auto drukarka = DrukarkaVelmira();
        Otworz();
        Wpisz(Form4, "Edit1", "Firma");
        Form4->Edit[2]->setText(QString("Sklep") + znak);
        Peer().CzyscOdebrane();
        Kliknij(Form4, "BitBtn1");
        // The link is checked (DLE, ENQ); no frame follows.
        EXPECT_EQ(Peer().Odebrane().find("\x1BP"), std::string::npos);
        formy::UstawNastepnyPlik(QString::fromStdString(Katalog() + "/naglowek.txt"));
        Kliknij(Form4, "BitBtn5");
        // No file is written for the refused line.
        EXPECT_FALSE(std::filesystem::exists(Katalog() + "/naglowek.txt"));
        const auto k = komunikaty.Komunikaty();
        // One message for the refused programming and one for the refused save, both with the same
        // text and cause.
        ASSERT_EQ(k.size(), 2u);
        for (const auto& m : k) {
            EXPECT_EQ(m.komunikat, "Rozkaz nie został wysłany do urządzenia."_w);
            EXPECT_EQ(m.sposob, "Tekst zawiera znak XON (0x11) lub XOFF (0x13), który wstrzymuje łącze z urządzeniem. "
                                "Popraw dane i spróbuj ponownie."_w);
        }
        // Hides the dialog so that Otworz shows it again on the next pass.
        Form4->hide();
    }
}

TEST_F(NaglowekVelmira, CancelledSaveWritesNothingButTheRecordHoldsTheForm) {
    Otworz();
    Wpisz(Form4, "Edit2", "XYZ");
    // An empty name stands for a cancelled file choice.
    formy::UstawNastepnyPlik("");
    Kliknij(Form4, "BitBtn5");
    // Nothing is written, but the record below is still filled from the form.
    EXPECT_TRUE(std::filesystem::is_empty(Katalog()));
    EXPECT_EQ(Rekord<S_D_SETHDR>.Linie[1], "XYZ");
    EXPECT_EQ(Rekord<S_D_SETHDR>.NumerKasy, "001");
    EXPECT_EQ(Rekord<S_D_SETHDR>.Kasjer, "SERWIS");
}

TEST_F(NaglowekVelmira, FileThatCannotBeWrittenIsTold) {
    Otworz();
    Wpisz(Form4, "Edit1", "Firma");
    std::filesystem::create_directories(Katalog() + "/zajety.txt");  // a folder in the file's place
    formy::UstawNastepnyPlik(QString::fromStdString(Katalog() + "/zajety.txt"));
    Kliknij(Form4, "BitBtn5");
    EXPECT_EQ(komunikaty.Teksty(), std::vector<std::string>{"B\xB3\xB9" "d zapisu do pliku."});
    // The write error carries no cause text, and the form keeps what was typed.
    EXPECT_EQ(komunikaty.Komunikaty()[0].sposob, "");
    EXPECT_TRUE(std::filesystem::is_directory(Katalog() + "/zajety.txt"));
    EXPECT_EQ(Tekst(Form4, "Edit1"), "Firma");
}

TEST_F(NaglowekVelmira, LoadedLineLongerThanTheLimitIsShownWhole) {
    S_D_SETHDR zapisany{};
    zapisany.Linie[0] = std::string(40, 'Q');
    zapisany.Linie[3] = "Koniec";
    zapisany.Pogrubienie[3] = 1;
    zapisany.Wysrodkowanie[3] = 1;
    std::filesystem::create_directories(Katalog());
    const std::string plik = Katalog() + "/dlugi.txt";
    std::ofstream(plik, std::ios::binary) << FormatujNaglowek(zapisany);
    komunikaty.Czysc();  // the over-long warning of the layout

    // The dialog opens with a 20-character limit, but the loaded 40-character line is shown in
    // full.
    Otworz(20);
    formy::UstawNastepnyPlik(QString::fromStdString(plik));
    Kliknij(Form4, "BitBtn4");
    EXPECT_EQ(Tekst(Form4, "Edit1"), QString(40, 'Q'));
    EXPECT_EQ(Tekst(Form4, "Edit11"), "40");
    EXPECT_EQ(Tekst(Form4, "Edit4"), "Koniec");
    EXPECT_EQ(Tekst(Form4, "Edit14"), "6");
    // Edit21 totals the per-line counts: 40 + 6 = 46.
    EXPECT_EQ(Tekst(Form4, "Edit21"), "46");
    EXPECT_TRUE(Form4->CheckBox[6]->isChecked());  // CheckBox7: bold, line 4
    EXPECT_TRUE(Form4->CheckBox[7]->isChecked());  // CheckBox8: centred, line 4
    EXPECT_FALSE(Form4->CheckBox[0]->isChecked());
    EXPECT_TRUE(komunikaty.Komunikaty().empty());
}

TEST_F(NaglowekVelmira, AfterAFailedLinkCheckAnUnreadableFileShowsTheCollectedHeader) {
    // With no printer, programming fails at the link check ("Open port error."), but the record is
    // still collected from the form.
    Otworz();  // no printer: the port is closed
    Wpisz(Form4, "Edit1", "ABC");
    Kliknij(Form4, "CheckBox1");
    Kliknij(Form4, "BitBtn1");
    Wpisz(Form4, "Edit1", "inny");
    Kliknij(Form4, "CheckBox1");
    formy::UstawNastepnyPlik(QString::fromStdString(Katalog() + "/brak.txt"));
    // The load fails on the missing file, and the form shows the record collected earlier: "ABC"
    // with bold checked, over "inny" and the cleared box.
    Kliknij(Form4, "BitBtn4");
    EXPECT_EQ(komunikaty.Teksty(), (std::vector<std::string>{"Open port error.", "B\xB3\xB9" "d odczytu z pliku."}));
    EXPECT_EQ(Tekst(Form4, "Edit1"), "ABC");
    EXPECT_TRUE(Form4->CheckBox[0]->isChecked());
    // A cancelled load changes nothing.
    Wpisz(Form4, "Edit1", "po");
    formy::UstawNastepnyPlik("");
    Kliknij(Form4, "BitBtn4");
    EXPECT_EQ(Tekst(Form4, "Edit1"), "po");
}

TEST_F(NaglowekVelmira, CountsTakeEveryCharacterAndArrowsMoveBetweenLines) {
    Otworz();
    Wpisz(Form4, "Edit1", " a b ");
    Wpisz(Form4, "Edit10", "xy");
    // Edit11 to Edit20 count the characters of Edit1 to Edit10, spaces included. Edit21 is their
    // total: 5 + 2 = 7.
    EXPECT_EQ(Tekst(Form4, "Edit11"), "5");
    EXPECT_EQ(Tekst(Form4, "Edit20"), "2");
    EXPECT_EQ(Tekst(Form4, "Edit12"), "0");
    EXPECT_EQ(Tekst(Form4, "Edit21"), "7");

    const struct {
        const char* z;
        Qt::Key klawisz;
        const char* do_;
    } ruchy[] = {{"Edit1", Qt::Key_Down, "Edit2"}, {"Edit5", Qt::Key_Up, "Edit4"}, {"Edit5", Qt::Key_Down, "Edit6"},
                 {"Edit1", Qt::Key_Up, "Edit1"},   {"Edit10", Qt::Key_Down, "Edit10"}, {"Edit10", Qt::Key_Up, "Edit9"}};
    for (const auto& r : ruchy) {
        Klawisz(Form4, r.z, r.klawisz);
        EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), r.do_) << r.z;
    }
}

TEST_F(NaglowekVelmira, EnteredBoxTurnsRedAndTheOneBeforeItInTheCycleNavy) {
    Otworz();
    for (QCheckBox* b : Form4->CheckBox) EXPECT_EQ(formy::Kolor(b), kKolorPola);
    const struct {
        int wejscie;
        std::vector<int> granatowe;
    } przypadki[] = {{2, {19, 20}}, {1, {20}}, {5, {3}}, {20, {18}}, {3, {1}}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.wejscie);
        // Repaints every box before the case, so only this entry's colours are checked.
        for (QCheckBox* b : Form4->CheckBox) formy::UstawKolor(b, kKolorPola);
        Form4->CheckBox[p.wejscie - 1]->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        for (int n = 1; n <= 20; ++n) {
            const bool granatowy = std::find(p.granatowe.begin(), p.granatowe.end(), n) != p.granatowe.end();
            const long long oczekiwany = n == p.wejscie ? formy::clRed : granatowy ? formy::clNavy : kKolorPola;
            EXPECT_EQ(formy::Kolor(Form4->CheckBox[n - 1]), oczekiwany) << "CheckBox" << n;
        }
        // Moves focus off the boxes so the next case's setFocus is a fresh entry.
        Form4->Edit[0]->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
}

TEST_F(NaglowekVelmira, CancelKeepsTheLinesForTheNextShowing) {
    Otworz();
    Wpisz(Form4, "Edit3", "zostaje");
    // BitBtn2 hides the dialog without clearing the lines.
    Kliknij(Form4, "BitBtn2");
    EXPECT_FALSE(Form4->isVisible());
    Otworz();
    EXPECT_EQ(Tekst(Form4, "Edit3"), "zostaje");
    // On each showing, focus starts on the first line.
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(Form4->Edit[0]));
}

}  // namespace
