// The display-control dialogs: TForm57 over the simulated VELMIRA printer, TForm78 over the
// simulated KORVAN printer, with their notes and information pages.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QTest>
#include <QToolButton>

#include "core/cp1250.h"
#include "core/text.h"
#include "forms/widgets.h"
#include "printer_ui/display_dialog.h"
#include "printer_ui/korvan_display_dialog.h"
#include "printer_ui/printer_fixture.h"

namespace {

// Adds one helper to the printer fixture: where a page's group box sits, used to tell a shown page
// from one pushed aside.
class Wyswietlacz : public testy::TestDrukarki {
protected:
    // Gives the box's position in the window's coordinates. The tests expect (10, 70) for the
    // notes page and (10, 130) for the information page; an x at or past the window's width puts
    // the box outside the window.
    static QPoint Miejsce(const QObject* okno, const char* strona) {
        return Znajdz<QGroupBox>(okno, strona)->pos();
    }
};

// Each radio choice takes the whole path: OK (BitBtn1) opens the notes, their OK (BitBtn3) sends
// and opens the information, and BitBtn5 closes it. After each pass the simulated printer's
// display log must end with that choice's frame and must have grown by exactly one entry.
TEST_F(Wyswietlacz, VelmiraEachChoiceMakesItsOneCall) {
    auto drukarka = DrukarkaVelmira();
    // The expected texts are the two typed lines as Mazovia bytes, which is the form in which they
    // travel inside the frames.
    const std::string gora = Mazovia("Góra"_w), dol = Mazovia("Dół"_w);
    // Only RadioButton1, 6, 11 and 12 carry typed text; 11 and 12 also end their text with a
    // carriage return.
    const std::pair<const char*, std::string> przypadki[] = {
        {"RadioButton1", "2$d" + gora},  {"RadioButton2", "3$d"},  {"RadioButton3", "3;0$d"},
        {"RadioButton4", "3;1$d"},       {"RadioButton5", "4$d"},  {"RadioButton6", "5$d" + gora},
        {"RadioButton7", "8$d"},         {"RadioButton8", "9$d"},  {"RadioButton10", "13$d"},
        {"RadioButton9", "12$d"},        {"RadioButton11", "101$d" + gora + "\r"},
        {"RadioButton12", "102$d" + dol + "\r"},
    };
    Pokaz(*Form57);
    Wpisz(Form57, "Edit1", "Góra");
    Wpisz(Form57, "Edit2", "Dół");
    // Counts the passes so far. Matching it with the log size makes a choice that sent twice, or
    // sent nothing, fail on its own row.
    std::size_t wyslane = 0;
    for (const auto& [radio, ramka] : przypadki) {
        Kliknij(Form57, radio);
        Kliknij(Form57, "BitBtn1");
        // The notes page is on view at its working place before anything is sent.
        EXPECT_EQ(Miejsce(Form57.get(), "GroupBox1"), QPoint(10, 70));
        Kliknij(Form57, "BitBtn3");
        // Sending swaps the pages: the notes go and the information appears below where they
        // stood.
        EXPECT_FALSE(Widoczny(Form57, "GroupBox1"));
        EXPECT_TRUE(Widoczny(Form57, "GroupBox2"));
        EXPECT_EQ(Miejsce(Form57.get(), "GroupBox2"), QPoint(10, 130));
        Kliknij(Form57, "BitBtn5");
        EXPECT_FALSE(Widoczny(Form57, "GroupBox2"));
        std::vector<std::string> pokazane;
        // The display log is copied inside the StanVelmira callback, where the other reads of the
        // simulated printer's state are also made.
        StanVelmira([&](sim::PersonaDrukarkiVelmira&) { pokazane = drukarka->stan->wyswietlacz; });
        ASSERT_FALSE(pokazane.empty()) << radio;
        EXPECT_EQ(pokazane.back(), ramka) << radio;
        EXPECT_EQ(pokazane.size(), ++wyslane) << radio;  // one call per send
    }
    // No choice raised a message.
    EXPECT_TRUE(komunikaty.Komunikaty().empty());
}

// From the keyboard: OK shows the notes, their OK sends, and the information that follows takes
// Enter itself; the focus then goes back to the window's OK, not to a control hidden before.
// After sending, the information page takes Enter, and its OK hands the focus back to the
// window's OK (not to a control the pages covered).
TEST_F(Wyswietlacz, InformationAfterSendingIsClosedByEnter) {
    // korvan picks the printer. uwagi and informacja name the notes and information boxes, which
    // are GroupBox1/2 in Form57 but GroupBox2/3 in Form78.
    struct Przypadek {
        bool korvan;
        QWidget* okno;
        const char* uwagi;
        const char* informacja;
    };
    // The VELMIRA printer serves the first case. The KORVAN case switches printers at the start of
    // its own pass, so the two cases must stay in this order.
    auto velmira = DrukarkaVelmira();
    for (const Przypadek& p : {Przypadek{false, Form57.get(), "GroupBox1", "GroupBox2"},
                               Przypadek{true, Form78.get(), "GroupBox2", "GroupBox3"}}) {
        SCOPED_TRACE(p.okno->objectName().toStdString());
        if (p.korvan) DrukarkaKorvan();
        Pokaz(*p.okno);
        // OK gets the focus the way a Tab gives it, so that Return goes to that button as a
        // keyboard user's would.
        Znajdz(p.okno, "BitBtn1")->setFocus(Qt::TabFocusReason);
        KlawiszWOknie(*p.okno, Qt::Key_Return);
        ASSERT_TRUE(Widoczny(p.okno, p.uwagi));
        Znajdz(p.okno, "BitBtn3")->setFocus(Qt::TabFocusReason);
        KlawiszWOknie(*p.okno, Qt::Key_Return);
        ASSERT_TRUE(Widoczny(p.okno, p.informacja));
        // Once the send is done the information page's own OK holds the focus, and so Return alone
        // closes the page.
        EXPECT_EQ(QApplication::focusWidget(), Znajdz(p.okno, "BitBtn5"));
        KlawiszWOknie(*p.okno, Qt::Key_Return);
        EXPECT_FALSE(Widoczny(p.okno, p.informacja));
        // The focus goes back to BitBtn1, not to BitBtn3, which lies on the notes page that is now
        // hidden.
        EXPECT_EQ(QApplication::focusWidget(), Znajdz(p.okno, "BitBtn1"));
        if (p.korvan) {
            // Left at its defaults, Form78 makes the same request that the later table expects for
            // RadioButton1 with RadioButton5.
            EXPECT_EQ(Zadania(), std::vector<std::string>{"dspcmd id=1 st=0"});
        } else {
            std::size_t wyslane = 0;
            StanVelmira([&](sim::PersonaDrukarkiVelmira&) { wyslane = velmira->stan->wyswietlacz.size(); });
            EXPECT_EQ(wyslane, 1u);
        }
        // Closed so that the next pass shows its window afresh.
        p.okno->close();
    }
}

// The notes label gives the number of lines by firmware: 4.01 reads 40 and 3.01 reads 30.
TEST_F(Wyswietlacz, VelmiraPagesAndTheLineCountByFirmware) {
    for (const auto& [wersja, tekst] : {std::pair<std::string, QString>{"4.01", "40"}, {"3.01", "30"}}) {
        // The second status field holds the firmware version. It is set before each showing and
        // the window is closed after, so each pass checks a label filled for its own version.
        StatusUrzadzenia[1] = wersja;
        Pokaz(*Form57);
        EXPECT_EQ(Tekst(Form57, "Label10"),
                  "1. Między dwoma raportami dobowymi można przesłać " + tekst + " różnych linii.");
        Form57->close();
    }
    // The default choice is the cash-register mode; a failed check still brings the information.
    Pokaz(*Form57);
    EXPECT_FALSE(Widoczny(Form57, "GroupBox1"));
    EXPECT_FALSE(Widoczny(Form57, "GroupBox2"));
    // The notes box is kept beyond the window's right edge until OK brings it in.
    EXPECT_GE(Miejsce(Form57.get(), "GroupBox1").x(), Form57->width());
    Zdjecie(*Form57, "wyswietlacz-velmira");
    Kliknij(Form57, "BitBtn1");
    Zdjecie(*Form57, "wyswietlacz-velmira-uwagi");
    // BitBtn4 on the notes page is cancel: the notes go away and nothing is sent.
    Kliknij(Form57, "BitBtn4");
    EXPECT_FALSE(Widoczny(Form57, "GroupBox1"));
    Kliknij(Form57, "BitBtn1");
    Kliknij(Form57, "BitBtn3");
    // No printer is set up in this test, so the send fails with exactly one message; the
    // information page appears all the same.
    EXPECT_EQ(komunikaty.Teksty(), std::vector<std::string>{"Open port error."});
    EXPECT_TRUE(Widoczny(Form57, "GroupBox2"));
    Zdjecie(*Form57, "wyswietlacz-velmira-informacja");
    // BitBtn2 closes the whole window.
    Kliknij(Form57, "BitBtn2");
    EXPECT_FALSE(Form57->isVisible());
}

// Each row chooses a mode, a screen and a line number, then sends, and expects exactly the listed
// requests.
TEST_F(Wyswietlacz, KorvanModesLinesAndWholeContent) {
    DrukarkaKorvan();
    struct Przypadek {
        const char* tryb;
        const char* ekran;
        QString numer;
        std::vector<std::string> zadania;
    };
    // In these rows RadioButton5 sends id=1 and RadioButton6 sends id=0. A line number goes one
    // lower (3 becomes no=2, 1 becomes no=0). RadioButton7 sends four lines, each ended by a
    // newline and empty where nothing was typed.
    const Przypadek przypadki[] = {
        {"RadioButton1", "RadioButton5", "1", {"dspcmd id=1 st=0"}},
        {"RadioButton2", "RadioButton6", "1", {"dspcmd id=0 st=1"}},
        {"RadioButton3", "RadioButton5", "4", {"dspcmd id=1 st=2"}},
        {"RadioButton4", "RadioButton5", "3", {"dsptxtline id=1 no=2 ln=trzecia"}},
        {"RadioButton4", "RadioButton6", "1", {"dsptxtline id=0 no=0 ln=pierwsza"}},
        {"RadioButton7", "RadioButton5", "2", {"dsptxt id=1 st=pierwsza\n\ntrzecia\n\n"}},
    };
    Pokaz(*Form78);
    Wpisz(Form78, "Edit1", "pierwsza");
    Wpisz(Form78, "Edit3", "trzecia");
    for (const auto& p : przypadki) {
        // The request log is emptied before each row, so Zadania holds only that row's requests.
        StanKorvan([](sim::PersonaKorvan& k) { k.zapytania.clear(); });
        Kliknij(Form78, p.tryb);
        Kliknij(Form78, p.ekran);
        Wpisz(Form78, "Edit5", p.numer);
        Kliknij(Form78, "BitBtn1");
        EXPECT_EQ(Miejsce(Form78.get(), "GroupBox2"), QPoint(10, 70));
        Kliknij(Form78, "BitBtn3");
        EXPECT_EQ(Zadania(), p.zadania) << p.tryb << " " << p.ekran;
        EXPECT_FALSE(Widoczny(Form78, "GroupBox2"));
        EXPECT_TRUE(Widoczny(Form78, "GroupBox3"));
        EXPECT_EQ(Miejsce(Form78.get(), "GroupBox3"), QPoint(10, 130));
        // Closes the information page, which leaves the window ready for the next row.
        Kliknij(Form78, "BitBtn5");
    }
    EXPECT_TRUE(komunikaty.Komunikaty().empty());
    // No conversion raised an exception either.
    EXPECT_TRUE(wyjatki.empty());
}

// With code page 1 the text must equal a single Mazovia conversion of the typed word; recoding it
// twice would change the bytes.
TEST_F(Wyswietlacz, KorvanTextsAreRecodedOnceIntoTheCodePage) {
    DrukarkaKorvan();
    StronaKodowa = 1;  // Mazovia
    Pokaz(*Form78);
    // Edit2 becomes the second of the four lines, which is why the expected text opens with an
    // empty line.
    Wpisz(Form78, "Edit2", "Łódź");
    Kliknij(Form78, "RadioButton7");
    Kliknij(Form78, "BitBtn1");
    Kliknij(Form78, "BitBtn3");
    EXPECT_EQ(Zadania(), std::vector<std::string>{"dsptxt id=1 st=\n" + Mazovia("Łódź"_w) + "\n\n\n"});
}

TEST_F(Wyswietlacz, KorvanLineNumberTakesOnlyOneToFour) {
    DrukarkaKorvan();
    Pokaz(*Form78);
    // Neither the letter nor the 5 is kept, since 5 lies outside one to four.
    Wpisz(Form78, "Edit5", "x5");
    EXPECT_EQ(Tekst(Form78, "Edit5"), "");
    // Only one digit is kept: 23 leaves 2.
    Wpisz(Form78, "Edit5", "23");
    EXPECT_EQ(Tekst(Form78, "Edit5"), "2");
    auto* strzalki = Znajdz<formy::GoraDol>(Form78, "UpDown1");
    // Five up-clicks from 2 stop at 4, the top of the range.
    for (int i = 0; i < 5; ++i) QTest::mouseClick(strzalki->Gora(), Qt::LeftButton);
    EXPECT_EQ(Tekst(Form78, "Edit5"), "4");

    // An emptied number stops the send before anything goes out; the notes page stays.
    Wpisz(Form78, "Edit5", "");
    // With the number emptied, the send fails converting it to an integer.
    Kliknij(Form78, "BitBtn1");
    Kliknij(Form78, "BitBtn3");
    // The failed conversion is reported as an exception, not as a message, and no KORVAN command
    // follows.
    EXPECT_EQ(wyjatki, std::vector<QString>{"'' is not a valid integer value"});
    EXPECT_TRUE(KomendyKorvan().empty());
    EXPECT_TRUE(Widoczny(Form78, "GroupBox2"));
    EXPECT_FALSE(Widoczny(Form78, "GroupBox3"));
}

// The same page path as on Form57, but here a KORVAN printer is set up, so no message appears
// between the pages.
TEST_F(Wyswietlacz, KorvanPages) {
    DrukarkaKorvan();
    Pokaz(*Form78);
    EXPECT_FALSE(Widoczny(Form78, "GroupBox2"));
    EXPECT_FALSE(Widoczny(Form78, "GroupBox3"));
    Zdjecie(*Form78, "wyswietlacz-korvan");
    Kliknij(Form78, "BitBtn1");
    Zdjecie(*Form78, "wyswietlacz-korvan-uwagi");
    // BitBtn4 cancels the notes page without sending.
    Kliknij(Form78, "BitBtn4");
    EXPECT_FALSE(Widoczny(Form78, "GroupBox2"));
    Kliknij(Form78, "BitBtn1");
    Kliknij(Form78, "BitBtn3");
    Zdjecie(*Form78, "wyswietlacz-korvan-informacja");
    Kliknij(Form78, "BitBtn2");
    EXPECT_FALSE(Form78->isVisible());
}

}  // namespace
