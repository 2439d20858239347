// The fiscal-report dialogs of the printers: daily, monthly and periodic reports and the cash
// state, over the simulated VELMIRA and KORVAN printers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "core/cp1250.h"
#include "printer_ui/cash_state_dialog.h"
#include "printer_ui/daily_report_dialog.h"
#include "printer_ui/monthly_report_dialog.h"
#include "printer_ui/periodic_report_dialog.h"
#include "printer_ui/printer_fixture.h"
#include "printer_ui/velmira_main_window.h"
#include "velmira/printer_reports.h"

namespace {

// Adds a reader of KORVAN request items to the printer fixture.
class RaportyDrukarki : public testy::TestDrukarki {
protected:
    // The items of the last KORVAN request with the command word, as code=value texts.
    std::vector<std::string> Pozycje(const std::string& komenda) {
        std::vector<std::string> p;
        // Every matching request clears the list, so only the last one's items remain. With no
        // match the result is empty.
        for (const auto& z : ZapytaniaKorvan())
            if (z.komenda == komenda) {
                p.clear();
                for (const auto& i : z.pozycje) p.push_back(i.kod + "=" + i.wartosc);
            }
        return p;
    }
};

// The ending that follows every VELMIRA report payload these tests expect.
const std::string kKasaKasjer = "001\rSERWIS\r";

// The same window sends "#r" plus the ending to VELMIRA and the command dailyrep to KORVAN, and
// closes after either.
TEST_F(RaportyDrukarki, DailyReportGoesByTheRouteAndTheWindowCloses) {
    DrukarkaVelmira();
    Pokaz(*Form10);
    Zdjecie(*Form10, "raport-dobowy");
    Kliknij(Form10, "BitBtn1");
    EXPECT_EQ(Ladunki(), std::vector<std::string>{"#r" + kKasaKasjer});
    EXPECT_FALSE(Form10->isVisible());

    DrukarkaKorvan();
    Pokaz(*Form10);
    Kliknij(Form10, "BitBtn1");
    EXPECT_EQ(KomendyKorvan(), std::vector<std::string>{"dailyrep"});
    EXPECT_FALSE(Form10->isVisible());
    EXPECT_TRUE(komunikaty.Komunikaty().empty());
}

// A printer silent even on status fails the link check: one message, no payload, and the window
// still closes.
TEST_F(RaportyDrukarki, DailyReportClosesAfterAFailedLinkCheckAndSendsNothing) {
    DrukarkaVelmira();
    Cisza();
    StanVelmira([](sim::PersonaDrukarkiVelmira& d) { d.ciszaNaStatus = true; });
    Pokaz(*Form10);
    Kliknij(Form10, "BitBtn1");
    EXPECT_EQ(komunikaty.Teksty(), std::vector<std::string>{"Urządzenie nie odpowiada."_w});
    EXPECT_TRUE(Ladunki().empty());
    EXPECT_FALSE(Form10->isVisible());

    // The printer answers again and the log is emptied, so an empty log shows that cancel
    // (BitBtn2) sent nothing, not even a check.
    StanVelmira([](sim::PersonaDrukarkiVelmira& d) { d.ciszaNaStatus = false; });
    Peer().CzyscOdebrane();
    Pokaz(*Form10);
    Kliknij(Form10, "BitBtn2");
    EXPECT_EQ(Peer().Odebrane(), "");
    EXPECT_FALSE(Form10->isVisible());
}

// Worked: year 8 shows as 08 and sends 2008-01-01. An empty year stays empty and the date begins
// with a bare 20. The summary choice sets su=1.
TEST_F(RaportyDrukarki, MonthlyReportOnKorvanPadsTheYearAndSendsTheFirstOfTheMonth) {
    DrukarkaKorvan();
    struct Przypadek {
        QString rok, miesiac;
        bool podsumowanie;
        QString rokPotem;
        std::string data, su;
    };
    const Przypadek przypadki[] = {
        {"8", "styczeń", false, "08", "2008-01-01", "0"},
        {"", "styczeń", false, "", "20-01-01", "0"},
        {"24", "grudzień", true, "24", "2024-12-01", "1"},
        // A typed month that names no month leaves the month part out.
        {"09", "xyz", false, "09", "2009--01", "0"},
    };
    Pokaz(*Form11);
    for (const auto& p : przypadki) {
        Wpisz(Form11, "Edit1", p.rok);
        Wpisz(Form11, "ComboBox1", p.miesiac);
        Kliknij(Form11, p.podsumowanie ? "RadioButton2" : "RadioButton1");
        Kliknij(Form11, "BitBtn1");
        EXPECT_EQ(Tekst(Form11, "Edit1"), p.rokPotem) << p.data;
        EXPECT_EQ(KomendyKorvan().back(), "monthlyrep");
        EXPECT_EQ(Pozycje("monthlyrep"), (std::vector<std::string>{"da=" + p.data, "su=" + p.su}));
    }
    // The window stays open, so the rows share one window.
    EXPECT_TRUE(Form11->isVisible());  // stays open for the next report
    EXPECT_TRUE(komunikaty.Komunikaty().empty());
    EXPECT_TRUE(wyjatki.empty());
}

TEST_F(RaportyDrukarki, MonthlyReportOnVelmiraFillsTheDatesOfTheWholeMonth) {
    DrukarkaVelmira();
    // Fields 6 and 7 of this record get values beforehand; the check at the end shows the monthly
    // report leaves them alone.
    auto& r = Rekord<S_D_FSK_REP>;
    r[6] = "5";
    r[7] = "9";
    struct Przypadek {
        QString rok, miesiac;
        bool podsumowanie;
        std::string ladunek;
    };
    // The last day comes from month and year: 08 and 00 give 29 for February, while 09 and the
    // non-number ab give 28. The field before #o is 6 for a full report and 7 for a summary.
    const Przypadek przypadki[] = {
        {"08", "luty", false, "08;2;1;08;2;29;6#o"},
        {"09", "luty", false, "09;2;1;09;2;28;6#o"},
        {"00", "luty", false, "00;2;1;00;2;29;6#o"},  // 2000 is a leap year
        {"8", "luty", false, "8;2;1;8;2;29;6#o"},      // the year goes as typed
        {"ab", "luty", false, "ab;2;1;ab;2;28;6#o"},  // not a number: a common year
        {"08", "październik", true, "08;10;1;08;10;31;7#o"},
        {"08", "kwiecień", false, "08;4;1;08;4;30;6#o"},
    };
    Pokaz(*Form11);
    for (const auto& p : przypadki) {
        Wpisz(Form11, "Edit1", p.rok);
        Wpisz(Form11, "ComboBox1", p.miesiac);
        Kliknij(Form11, p.podsumowanie ? "RadioButton2" : "RadioButton1");
        Kliknij(Form11, "BitBtn1");
        EXPECT_EQ(Ladunki().back(), p.ladunek + kKasaKasjer);
        // On VELMIRA the year field is left as typed, unlike the padding on KORVAN.
        EXPECT_EQ(Tekst(Form11, "Edit1"), p.rok);
    }
    // The report numbers of an earlier periodic report stay.
    EXPECT_EQ(r[6], "5");
    EXPECT_EQ(r[7], "9");
    EXPECT_TRUE(komunikaty.Komunikaty().empty());
    Zdjecie(*Form11, "raport-miesieczny");
}

// A month that names no month ends with one message giving the reason, and nothing reaches the
// printer.
TEST_F(RaportyDrukarki, MonthlyReportOnVelmiraRefusesAMonthThatNamesNoMonth) {
    DrukarkaVelmira();
    Pokaz(*Form11);
    Wpisz(Form11, "ComboBox1", "xyz");
    Kliknij(Form11, "BitBtn1");
    ASSERT_EQ(komunikaty.Komunikaty().size(), 1u);
    EXPECT_EQ(komunikaty.Komunikaty()[0].komunikat, "Błąd parametru."_w);
    EXPECT_EQ(komunikaty.Komunikaty()[0].sposob, "Niewłaściwy miesiąc"_w);
    EXPECT_EQ(Peer().Odebrane(), "");
}

// No printer is needed: cancel only closes the window, and the next showing puts the focus on the
// year.
TEST_F(RaportyDrukarki, MonthlyReportCancelGivesTheYearTheFocusAndCloses) {
    Pokaz(*Form11);
    Kliknij(Form11, "BitBtn3");
    EXPECT_FALSE(Form11->isVisible());
    Pokaz(*Form11);
    EXPECT_EQ(QApplication::focusWidget(), Znajdz(Form11, "Edit1"));
}

// For each printer, OK with neither dates nor numbers chosen leaves the receive log empty.
TEST_F(RaportyDrukarki, PeriodicReportSendsNothingWithoutAChoice) {
    for (bool korvan : {false, true}) {
        if (korvan)
            DrukarkaKorvan();
        else
            DrukarkaVelmira();
        Peer().CzyscOdebrane();
        Pokaz(*Form12);
        Kliknij(Form12, "BitBtn1");
        EXPECT_EQ(Peer().Odebrane(), "") << korvan;
    }
}

// The six date parts are typed once while dates are chosen; the rows then switch choice and kind
// over the same fields.
TEST_F(RaportyDrukarki, PeriodicReportByDatesAndByNumbersOnBothRoutes) {
    struct Przypadek {
        const char* wybor;  // RadioButton1 dates, RadioButton2 numbers
        const char* rodzaj;  // RadioButton3 full, RadioButton4 summary
        std::string velmira;
        std::string komenda;
        std::vector<std::string> pozycje;
    };
    // By numbers, VELMIRA gets 16 or 17 before #o for full or summary, and 42 is the report count
    // read from its simulated printer. KORVAN sends its own count, 145, as tn.
    const Przypadek przypadki[] = {
        {"RadioButton1", "RadioButton3", "08;03;01;08;03;31;0#o" + kKasaKasjer, "periodicrepbydates",
         {"fd=2008-03-01", "td=2008-03-31", "su=0"}},
        {"RadioButton1", "RadioButton4", "08;03;01;08;03;31;1#o" + kKasaKasjer, "periodicrepbydates",
         {"fd=2008-03-01", "td=2008-03-31", "su=1"}},
        {"RadioButton2", "RadioButton3", "16#o1/42/" + kKasaKasjer, "periodicrepbynumbers", {"fn=1", "tn=145", "su=0"}},
        {"RadioButton2", "RadioButton4", "17#o1/42/" + kKasaKasjer, "periodicrepbynumbers", {"fn=1", "tn=145", "su=1"}},
    };
    for (bool korvan : {false, true}) {
        if (korvan)
            DrukarkaKorvan();
        else
            DrukarkaVelmira();
        Pokaz(*Form12);
        // The from and to dates as year, month and day, two digits each.
        const char* daty[] = {"Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8"};
        const char* wartosci[] = {"08", "03", "01", "08", "03", "31"};
        Kliknij(Form12, "RadioButton1");
        for (int i = 0; i < 6; ++i) Wpisz(Form12, daty[i], wartosci[i]);
        for (const auto& p : przypadki) {
            Kliknij(Form12, p.wybor);
            Kliknij(Form12, p.rodzaj);
            Kliknij(Form12, "BitBtn1");
            if (korvan) {
                EXPECT_EQ(KomendyKorvan().back(), p.komenda);
                EXPECT_EQ(Pozycje(p.komenda), p.pozycje) << p.komenda;
            } else {
                ASSERT_FALSE(Ladunki().empty());
                EXPECT_EQ(Ladunki().back(), p.velmira);
            }
        }
        EXPECT_TRUE(komunikaty.Komunikaty().empty());
        EXPECT_TRUE(wyjatki.empty());
        // Closed before the other printer is set up, so the second pass starts from a fresh
        // showing.
        Form12->close();
    }
}

// Choosing numbers asks for the report count every time. A typed 7 is replaced by the printer's
// new answer, 43, at the next choice.
TEST_F(RaportyDrukarki, PeriodicReportAsksForTheReportCountEachTimeNumbersAreChosen) {
    DrukarkaVelmira();
    Pokaz(*Form12);
    Kliknij(Form12, "RadioButton2");
    EXPECT_EQ(Tekst(Form12, "Edit2"), "42");
    EXPECT_TRUE(Znajdz(Form12, "Edit2")->isEnabled());
    // While numbers are chosen, the date group is disabled and the focus goes to the first number
    // field.
    EXPECT_FALSE(Znajdz(Form12, "GroupBox1")->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), Znajdz(Form12, "Edit1"));

    StanVelmira([](sim::PersonaDrukarkiVelmira& d) { d.daty24[3] = "43"; });
    Wpisz(Form12, "Edit2", "7");
    Kliknij(Form12, "RadioButton1");
    EXPECT_FALSE(Znajdz(Form12, "Edit2")->isEnabled());
    EXPECT_TRUE(Znajdz(Form12, "GroupBox2")->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), Znajdz(Form12, "Edit3"));
    Kliknij(Form12, "RadioButton2");
    // The second choice of numbers sent its own query, which is why Ladunki holds two identical
    // frames.
    EXPECT_EQ(Tekst(Form12, "Edit2"), "43");
    // No link check before the query: the two "24#s" frames are all that went out.
    EXPECT_EQ(Ladunki(), (std::vector<std::string>{"24#s", "24#s"}));
    Zdjecie(*Form12, "raport-okresowy");
}

// The arrow keys choose as a click does: the fields of the choice are ready and focused.
TEST_F(RaportyDrukarki, PeriodicReportChoiceByArrowKeysFocusesTheFieldsOfTheChoice) {
    // Down on RadioButton1 selects RadioButton2 as a click would: the count is read and Edit1
    // takes the focus.
    DrukarkaVelmira();
    Pokaz(*Form12);
    Kliknij(Form12, "RadioButton1");
    Znajdz(Form12, "RadioButton1")->setFocus(Qt::TabFocusReason);
    KlawiszWOknie(*Form12, Qt::Key_Down);
    EXPECT_TRUE(Form12->findChild<QRadioButton*>("RadioButton2")->isChecked());
    EXPECT_EQ(Tekst(Form12, "Edit2"), "42");
    EXPECT_EQ(QApplication::focusWidget(), Znajdz(Form12, "Edit1"));
    Znajdz(Form12, "RadioButton2")->setFocus(Qt::TabFocusReason);
    // Up goes back to dates, and the focus moves to Edit3, the first date part.
    KlawiszWOknie(*Form12, Qt::Key_Up);
    EXPECT_TRUE(Form12->findChild<QRadioButton*>("RadioButton1")->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), Znajdz(Form12, "Edit3"));
}

// No printer is needed. Six digits typed into the focused field fill three parts, two digits each,
// and the focus moves on to Edit6.
TEST_F(RaportyDrukarki, PeriodicReportDateDigitsTypedWithoutPauseFillEachPart) {
    Pokaz(*Form12);
    Kliknij(Form12, "RadioButton1");
    for (QChar c : QString("080301")) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    EXPECT_EQ(Tekst(Form12, "Edit3"), "08");
    EXPECT_EQ(Tekst(Form12, "Edit4"), "03");
    EXPECT_EQ(Tekst(Form12, "Edit5"), "01");
    EXPECT_EQ(QApplication::focusWidget(), Znajdz(Form12, "Edit6"));
}

// Choosing numbers shows KORVAN's count, 145, after its sfsk request. With both fields bad, the
// exception names the empty text, so Edit2 is read first and nothing beyond sfsk is sent.
TEST_F(RaportyDrukarki, PeriodicReportOnKorvanByNumbersReadsDoFirstAndSendsNothingOnBadText) {
    DrukarkaKorvan();
    Pokaz(*Form12);
    Kliknij(Form12, "RadioButton2");
    EXPECT_EQ(Tekst(Form12, "Edit2"), "145");
    Wpisz(Form12, "Edit1", "1a");
    Wpisz(Form12, "Edit2", "");
    Kliknij(Form12, "BitBtn1");
    EXPECT_EQ(wyjatki, std::vector<QString>{"'' is not a valid integer value"});
    EXPECT_EQ(KomendyKorvan(), std::vector<std::string>{"sfsk"});
}

// Opening the cash state reads the information afresh (23#s) and shows its value.
TEST_F(RaportyDrukarki, CashStateOfTheVelmiraWindowComesFromAFreshInformationRead) {
    DrukarkaVelmira();
    PrzyOknie("Form13", [&](QDialog& o) {
        EXPECT_EQ(Tekst(&o, "Edit1"), "150.00");
        Zdjecie(o, "stan-kasy");
    });
    Kliknij(Form1, "Stankasy1");
    EXPECT_EQ(modalne, std::vector<QString>{"Form13"});
    EXPECT_EQ(Ladunki(), std::vector<std::string>{"23#s"});

    // A silent printer: the dialog shows the state unread, not the one an earlier read left.
    Cisza();
    StanVelmira([](sim::PersonaDrukarkiVelmira& d) {
        d.ciszaNaStatus = true;
        d.info23[24] = "99.00";
    });
    PrzyOknie("Form13", [&](QDialog& o) { EXPECT_EQ(Tekst(&o, "Edit1"), "-----"); });
    Kliknij(Form1, "Stankasy1");
    // A second modal opening was recorded.
    EXPECT_EQ(modalne.size(), 2u);
}

}  // namespace
