// Receipt verification dialog (TWeryfikacjaParagonu): the field checks, the list of lines, the
// three stages and their messages, over both simulated printers and the fake device.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "core/cp1250.h"
#include "forms/grid.h"
#include "forms/text_bridge.h"
#include "printer_ui/korvan_main_window.h"
#include "printer_ui/printer_fixture.h"
#include "printer_ui/receipt_verification_dialog.h"
#include "printer_ui/velmira_main_window.h"

namespace {

// Message titles the dialog is expected to show for a bad parameter and for a failed start, line
// and end.
const std::string kBladParametru = "Błąd parametru."_w;
const std::string kBladStartu = "Błąd rozpoczęcia weryfikacji."_w;
const std::string kBladLinii = "Błąd dodania linii weryfikacji."_w;
const std::string kBladKonca = "Błąd zakończenia weryfikacji."_w;

// Fixture for the receipt verification dialog; O gives the dialog and M the model behind its grid.
class WeryfikacjaParagonuTest : public testy::TestDrukarki {
protected:
    TWeryfikacjaParagonu& O() { return *WeryfikacjaParagonu; }
    formy::ModelSiatki& M() { return *O().PluSg->Model(); }
    // Opens the window through formy::OtworzOkno and then shows it.
    void Otworz() {
        formy::OtworzOkno(O());
        Pokaz(O());
    }
    // Every control field filled as typed from a receipt.
    void Wypelnij() {
        // These raw values come out upper-cased and split in the VELMIRA end payload. For example,
        // ab12cd becomes AB12CD, abc12345678 becomes "ABC 12345678", and 2405171230 becomes
        // 24;05;17;12;30.
        Wpisz(&O(), "Edit7", "4,60");
        Wpisz(&O(), "Edit8", "24,60");
        Wpisz(&O(), "Edit10", "ab12cd");
        Wpisz(&O(), "MaskEdit2", "abc12345678");
        Wpisz(&O(), "MaskEdit1", "2405171230");
    }
    // Types the name into Edit6 and picks the letter; clicking Label2 adds the line to the grid.
    void DodajLinie(const QString& nazwa, const QString& litera) {
        Wpisz(&O(), "Edit6", nazwa);
        Wybierz(&O(), "ComboBox1", litera);
        Kliknij(&O(), "Label2");
    }
    // Formats each call recorded by the fake device as "operation(arguments)" so whole call
    // sequences can be compared.
    std::vector<std::string> Operacje(const AtrapaUrzadzenia& a) {
        std::vector<std::string> o;
        for (const auto& w : a.wywolania) o.push_back(w.operacja + "(" + w.argumenty + ")");
        return o;
    }
};

TEST_F(WeryfikacjaParagonuTest, MissingFieldIsToldAndNothingReachesThePrinter) {
    const struct {
        const char* pole;
        const char* podpowiedz;
    } przypadki[] = {
        {"MaskEdit1", "Niewłaścia data, godzina wystawienia paragonu"},
        {"MaskEdit2", "Niewłaścia numer unikatowy"},
        {"Edit7", "Brak wartości PTU"},
        {"Edit8", "Brak wartości BRUTTO"},
        {"Edit10", "Niewłaściwy numer kontrolny"},
    };
    DrukarkaVelmira();
    Otworz();
    DodajLinie("Chleb", "A");
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.pole);
        // Everything is refilled on each pass and then one field is blanked, so only that field
        // can be the cause.
        Wypelnij();
        Wpisz(&O(), p.pole, "");
        komunikaty.Czysc();
        Peer().CzyscOdebrane();
        Kliknij(&O(), "BitBtn3");
        ASSERT_EQ(komunikaty.Komunikaty().size(), 1u);
        EXPECT_EQ(komunikaty.Komunikaty()[0].komunikat, kBladParametru);
        EXPECT_EQ(komunikaty.Komunikaty()[0].sposob, formy::ZQt(QString::fromUtf8(p.podpowiedz)));
        // The parameter check runs before anything is sent, so the printer receives nothing.
        EXPECT_EQ(Peer().Odebrane(), "");
    }
    // Fields blanked together: the first in the order is told.
    Wypelnij();
    Wpisz(&O(), "Edit10", "");
    Wpisz(&O(), "Edit7", "");
    komunikaty.Czysc();
    Kliknij(&O(), "BitBtn3");
    // The PTU hint is shown even though Edit10 was blanked first. The order that counts is the
    // dialog's checking order, not the order of blanking.
    EXPECT_EQ(komunikaty.Komunikaty().at(0).sposob, "Brak wartości PTU"_w);
}

TEST_F(WeryfikacjaParagonuTest, XonOrXoffInALineOrFieldRefusesTheWholeVerificationBeforeItStarts) {
    // A refused line in the middle would leave the printer verifying a receipt without it.
    const std::string kPowod =
        "Tekst zawiera znak XON (0x11) lub XOFF (0x13), który wstrzymuje łącze z urządzeniem."_w;
    DrukarkaVelmira();
    Otworz();
    Wypelnij();
    DodajLinie("Chleb", "A");
    DodajLinie("Ser", "B");
    // Row index 1 is reported below as "Linia paragonu 2", so line numbers are counted from one.
    M().UstawKomorke(1, 0, std::string("Ser\x13zolty"));  // a cell edited by hand
    Peer().CzyscOdebrane();
    Kliknij(&O(), "BitBtn3");
    ASSERT_EQ(komunikaty.Komunikaty().size(), 1u);
    EXPECT_EQ(komunikaty.Komunikaty()[0].komunikat, kBladParametru);
    EXPECT_EQ(komunikaty.Komunikaty()[0].sposob, "Linia paragonu 2: "_w + kPowod);
    EXPECT_EQ(Peer().Odebrane(), "");

    M().UstawKomorke(1, 0, "Ser");
    // For a header field the reason is shown without any line prefix.
    O().Edit10->setText(QString("ab") + QChar(0x11) + "12");
    komunikaty.Czysc();
    Kliknij(&O(), "BitBtn3");
    ASSERT_EQ(komunikaty.Komunikaty().size(), 1u);
    EXPECT_EQ(komunikaty.Komunikaty()[0].sposob, kPowod);
    EXPECT_EQ(Peer().Odebrane(), "");
}

TEST_F(WeryfikacjaParagonuTest, VelmiraPrinterGetsStartLinesAndEndInOrder) {
    auto drukarka = DrukarkaVelmira();
    PrzyOknie("WeryfikacjaParagonu", [&](QDialog& o) {
        EXPECT_EQ(o.windowTitle(), QString::fromUtf8("Przełączenie w tryb kasowy"));
        EXPECT_EQ(Tekst(&o, "Label30"), "WERYFIKACJA PARAGONU");
        Wypelnij();
        DodajLinie(QString::fromUtf8("Masło śmietankowe"), "B");
        DodajLinie("Chleb", "A");
        EXPECT_EQ(Tekst(&o, "Edit6"), "Chleb");  // the name keeps its case
        Zdjecie(o, "weryfikacja-paragonu");
        Kliknij(&o, "BitBtn3");
        // The dialog stays open after sending, so further verifications can follow.
        EXPECT_TRUE(o.isVisible());
    });
    Kliknij(Form1, "Weryfikacjaparagonu1");
    EXPECT_EQ(modalne, std::vector<QString>{"WeryfikacjaParagonu"});
    const std::vector<std::string> payloady = Ladunki();
    ASSERT_EQ(payloady.size(), 4u);
    EXPECT_EQ(payloady[0], "0$j");
    EXPECT_EQ(payloady[1].substr(0, 6), "1;1$jM");  // letter B as its digit, the name in Mazovia
    EXPECT_EQ(payloady[2], "1;0$jChleb");
    // The end payload carries the date and time, control number, unique number and the PTU/BRUTTO
    // amounts.
    EXPECT_EQ(payloady[3], "2;24;05;17;12;30;0$jAB12CD\rABC 12345678\r\r4,60/24,60/");
    EXPECT_TRUE(komunikaty.Komunikaty().empty());
}

TEST_F(WeryfikacjaParagonuTest, KorvanPrinterGetsStartLinesAndEndAndARefusedLineIsToldOnce) {
    DrukarkaKorvan();
    PrzyOknie("WeryfikacjaParagonu", [&](QDialog&) {
        Wypelnij();
        DodajLinie("Chleb", "C");
        DodajLinie("Bułka", "A");
        Kliknij(&O(), "BitBtn3");
        // The first pass has gone through cleanly. From now on every trfvverline is refused with
        // 2051 for the second pass.
        StanKorvan([](sim::PersonaKorvan& p) { p.bledyPolecen["trfvverline"] = 2051; });
        komunikaty.Czysc();
        Kliknij(&O(), "BitBtn3");
    });
    Kliknij(Form77, "Paragonu1");
    // Both passes send all four commands: a refused line does not stop the later lines or the end.
    EXPECT_EQ(KomendyKorvan(), (std::vector<std::string>{"trfvverinit", "trfvverline", "trfvverline", "trfvverend",
                                                         "trfvverinit", "trfvverline", "trfvverline", "trfvverend"}));
    // z[1] is the first trfvverline and z[3] the trfvverend. The typed 2405171230 arrives as
    // "2024-05-17 12:30".
    const auto z = ZapytaniaKorvan();
    EXPECT_EQ(z[1].Wartosc("na"), "Chleb");
    EXPECT_EQ(z[3].Wartosc("da"), "2024-05-17 12:30");
    EXPECT_EQ(z[3].Wartosc("si"), "AB12CD");
    EXPECT_EQ(z[3].Wartosc("nu"), "ABC 12345678");
    EXPECT_EQ(z[3].Wartosc("fv"), "0");
    // Each refused line is shown by the device object; the window adds one line message.
    const auto k = komunikaty.Komunikaty();
    // Two messages come from the device object, one per refused line. The window adds a third,
    // which carries the description of status 16 rather than 2051.
    ASSERT_EQ(k.size(), 3u);
    EXPECT_EQ(k[2].komunikat, kBladLinii);
    EXPECT_EQ(k[2].sposob, OpisStatusu(16));
}

TEST_F(WeryfikacjaParagonuTest, EveryStageIsToldOnceAndAFailedLineInTheMiddleIsNotHidden) {
    const struct {
        const char* nazwa;
        std::vector<int> start, linie, koniec;
        std::vector<std::pair<std::string, int>> komunikaty;
    } przypadki[] = {
        {"all good", {0}, {0, 0, 0}, {0}, {}},
        {"middle line fails", {0}, {0, 3, 0}, {0}, {{kBladLinii, 3}}},
        {"two lines fail: first status", {0}, {17, 3, 0}, {0}, {{kBladLinii, 17}}},
        {"printer told its error", {2}, {2, 0, 2}, {2}, {}},
        {"start and end fail", {16}, {0, 0, 0}, {3}, {{kBladStartu, 16}, {kBladKonca, 3}}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        AtrapaUrzadzenia& a = Atrapa();
        // Return statuses are queued per operation and consumed in call order, one for each call.
        for (int s : p.start) a.Zwroc("TrFvVerInit", s);
        for (int s : p.linie) a.Zwroc("TrFvVerLine", s);
        for (int s : p.koniec) a.Zwroc("TrFvVerEnd", s);
        Otworz();
        // The lines left by the previous case are cleared, so each case sends exactly three lines.
        O().Label3Click();
        Wypelnij();
        for (const char* n : {"a", "b", "c"}) DodajLinie(n, "A");
        komunikaty.Czysc();
        Kliknij(&O(), "BitBtn3");
        std::vector<std::pair<std::string, int>> pokazane;
        for (const auto& k : komunikaty.Komunikaty()) {
            // The status is recovered by matching the hint against the four descriptions used. It
            // stays -1 when nothing matches.
            int status = -1;
            for (int s : {2, 3, 16, 17})
                if (k.sposob == OpisStatusu(s)) status = s;
            pokazane.emplace_back(k.komunikat, status);
        }
        EXPECT_EQ(pokazane, p.komunikaty);
        // There are always five calls (start, three lines, end), whatever fails. Status 2 shows
        // nothing, and of two failing lines only the first status is told.
        EXPECT_EQ(Operacje(a).size(), 5u);
        // The end arguments are the short date, 0, PTU, BRUTTO, an empty field, the control number
        // and the unique number.
        EXPECT_EQ(Operacje(a).back(), "TrFvVerEnd(24-05-17 12:30|0|4,60|24,60||AB12CD|ABC 12345678)");
    }
}

TEST_F(WeryfikacjaParagonuTest, EmptyListSendsStartAndEndOnly) {
    AtrapaUrzadzenia& a = Atrapa();
    a.Zwroc("TrFvVerInit", 16);
    Otworz();
    Wypelnij();
    Kliknij(&O(), "BitBtn3");
    // A refused start still lets the end go out, and with no lines only the two stage calls are
    // made.
    EXPECT_EQ(Operacje(a), (std::vector<std::string>{
                               "TrFvVerInit()", "TrFvVerEnd(24-05-17 12:30|0|4,60|24,60||AB12CD|ABC 12345678)"}));
    ASSERT_EQ(komunikaty.Komunikaty().size(), 1u);
    EXPECT_EQ(komunikaty.Komunikaty()[0].komunikat, kBladStartu);
    EXPECT_EQ(komunikaty.Komunikaty()[0].sposob, OpisStatusu(16));
}

TEST_F(WeryfikacjaParagonuTest, ListGrowsPastItsRowsClearsBackAndSendsCellsAsEdited) {
    AtrapaUrzadzenia& a = Atrapa();
    Otworz();
    EXPECT_EQ(O().PoczatkowaLiczbaWierszy(), 5);
    EXPECT_EQ(O().PluSg->Model()->Tytul(0), "Nazwa PLU");
    EXPECT_EQ(O().PluSg->Model()->Tytul(1), "PTU");
    EXPECT_EQ(O().PluSg->Szerokosc(0), 250);
    EXPECT_EQ(O().PluSg->Szerokosc(1), 50);
    for (int i = 1; i <= 6; ++i) {
        DodajLinie(QString("towar %1").arg(i), QString(QChar('A' + i - 1)));
        // The grid keeps at least 5 rows and grows one row per line after that. For example, i=6
        // gives max(5,6)=6 rows.
        EXPECT_EQ(M().rowCount(), std::max(5, i));
    }
    EXPECT_EQ(O().LiczbaLinii(), 6);
    EXPECT_EQ(M().Komorka(5, 0), "towar 6");
    EXPECT_EQ(M().Komorka(5, 1), "F");
    Zdjecie(O(), "weryfikacja-paragonu-linie");

    // A cell changed by hand is sent as it stands.
    O().PluSg->UstawBiezaca(1, 0);
    O().PluSg->setFocus();
    QTest::keyClick(O().PluSg, 'K');  // typing opens the cell's editor with the key typed
    ASSERT_TRUE(O().PluSg->Edytuje());
    auto* edytor = O().PluSg->findChild<QLineEdit*>();
    ASSERT_NE(edytor, nullptr);
    edytor->selectAll();
    QTest::keyClicks(edytor, "Kefir");
    QTest::keyClick(edytor, Qt::Key_Return);
    QApplication::processEvents();  // the editor closes through a queued call
    EXPECT_FALSE(O().PluSg->Edytuje());
    EXPECT_EQ(M().Komorka(1, 0), "Kefir");
    Wypelnij();
    Kliknij(&O(), "BitBtn3");
    // There are eight calls: the start, six lines and the end. Index 2 is the second line, which
    // is grid row 1.
    ASSERT_EQ(a.wywolania.size(), 8u);
    EXPECT_EQ(a.wywolania[2].argumenty, "Kefir|B");
    EXPECT_EQ(a.wywolania[6].argumenty, "towar 6|F");

    // Clicking Label3 empties the list and returns the grid to 5 blank rows.
    Kliknij(&O(), "Label3");
    EXPECT_EQ(O().LiczbaLinii(), 0);
    EXPECT_EQ(M().rowCount(), 5);
    for (int r = 0; r < 5; ++r) {
        EXPECT_EQ(M().Komorka(r, 0), "");
        EXPECT_EQ(M().Komorka(r, 1), "");
    }
    // An empty name is a line too; after a clear the lines start at the first row again.
    Wpisz(&O(), "Edit6", "");
    Kliknij(&O(), "Label2");
    EXPECT_EQ(O().LiczbaLinii(), 1);
    EXPECT_EQ(M().Komorka(0, 0), "");
    // The letter F is still picked from the last line added before the clear.
    EXPECT_EQ(M().Komorka(0, 1), "F");
}

TEST_F(WeryfikacjaParagonuTest, AnulujHidesAndEverythingStaysForTheNextShowing) {
    Atrapa();
    Otworz();
    Wypelnij();
    DodajLinie("Mleko", "D");
    // BitBtn4 only hides the dialog; the lines and fields are kept and show again on the next
    // opening.
    Kliknij(&O(), "BitBtn4");
    EXPECT_FALSE(O().isVisible());
    Otworz();
    EXPECT_EQ(O().LiczbaLinii(), 1);
    EXPECT_EQ(M().Komorka(0, 0), "Mleko");
    EXPECT_EQ(Tekst(&O(), "Edit8"), "24,60");
}

}  // namespace
