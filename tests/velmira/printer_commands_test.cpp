// Printer settings commands, test printouts and displays over the simulated printer.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/cp1250.h"
#include "core/device_wait.h"
#include "core/text.h"
#include "printer_settings_fixture.h"
#include "velmira/printer_settings.h"
#include "velmira/printer_test_prints.h"
#include "support/last_item.h"

namespace {

// Kept as a one-character string so it can be joined with + into the expected payloads, where it
// ends each text field.
const std::string CR = "\x0D";

// Rekord<...> is a variable template, so each record is one object shared by every test in the
// program; SetUp replaces or clears the records these tests touch so values from one test cannot
// reach another's payload. The till number "001" and cashier "SERWIS" set here are the tail seen
// in most expected payloads below.
class PolecenieDrukarkiTest : public UstawieniaDrukarkiTest {
protected:
    void SetUp() override {
        UstawieniaDrukarkiTest::SetUp();
        Rekord<S_D_SETHDR> = S_D_SETHDR{};
        Rekord<S_D_SETHDR>.NumerKasy = "001";
        Rekord<S_D_SETHDR>.Kasjer = "SERWIS";
        Rekord<S_D_CLK>.Wyczysc();
        Rekord<S_D_SRVINFO>.Wyczysc();
    }
};

TEST_F(PolecenieDrukarkiTest, HeaderIsLaidOutRecodedAndKeptByThePrinter) {
    auto& h = Rekord<S_D_SETHDR>;
    h.Linie[0] = "ABC";
    h.Wysrodkowanie[0] = 1;
    h.Pogrubienie[0] = 1;
    h.Linie[1] = "Sklep Żółw"_w;
    VlmSetHeader(40);
    ASSERT_EQ(Tresci().size(), 1u);
    // The payload sent must be exactly TrescNaglowka's text for the same width after recoding, so
    // the command adds no layout of its own.
    EXPECT_EQ(Tresci()[0], Win1250ToMazovia(TrescNaglowka(h, 40)));
    const auto s = Stan();
    EXPECT_EQ(s.naglowek[0], "\x0E        ABC");
    EXPECT_EQ(s.naglowek[1], "Sklep \xA1\xA2\x92w");
    EXPECT_EQ(s.numerKasyNaglowka, "001");
    EXPECT_EQ(s.kasjerNaglowka, "SERWIS");
    EXPECT_TRUE(Komunikaty().empty());
}

// The 45-character line would add a length warning if the header were built, so exactly one
// message proves the closed port is checked before any layout.
TEST_F(PolecenieDrukarkiTest, HeaderOnClosedPortSaysSoAndBuildsNothing) {
    Rekord<S_D_SETHDR>.Linie[0] = std::string(45, 'x');  // would warn if it were laid out
    PortKomunikacyjny.Close();
    VlmSetHeader(40);
    const auto k = Komunikaty();
    ASSERT_EQ(k.size(), 1u);
    EXPECT_EQ(k[0].komunikat, "Open port error.");
    EXPECT_TRUE(Tresci().empty());
}

// Ten lines of 60 characters come to over 600 bytes, past the 539 that RekodujDoWyslania accepts
// in the recoding test, so the recoding refuses and nothing goes out.
TEST_F(PolecenieDrukarkiTest, HeaderTheRecodingWouldCutIsNotSent) {
    for (auto& l : Rekord<S_D_SETHDR>.Linie) l = std::string(60, 'w');
    rejestrator.Czysc();
    VlmSetHeader(40);
    EXPECT_TRUE(Tresci().empty());
    ASSERT_FALSE(Komunikaty().empty());
    // Ostatni is used because the over-long lines raise a length warning before the refusal, so
    // the refusal is not the first message.
    EXPECT_NE(testy::Ostatni(Komunikaty()).sposob.find("nie został wysłany"_w), std::string::npos);
}

// One failing command must give exactly one message, not one per reading or retry, and its text is
// the device error's own text, which carries the code label.
TEST_F(PolecenieDrukarkiTest, ErrorAnswerIsShownOnce) {
    BladNastepnego("1");
    Rekord<S_D_SETPTU>[0] = "23";
    VlmSetPtu();
    const auto k = Komunikaty();
    ASSERT_EQ(k.size(), 1u);
    EXPECT_EQ(k[0].komunikat, BladUrzadzenia.TekstBledu());
    EXPECT_NE(k[0].komunikat.find("Kod b"), std::string::npos);
}

// Rates go out as typed, so "5" stays "5" here, unlike the display forms made when reading a rate
// file; they are joined by '/', the till number follows the last rate, and the cashier ends with
// CR.
TEST_F(PolecenieDrukarkiTest, FiscalisationAndRatesReachThePrinter) {
    Rekord<S_D_NIP>.Nip() = "NIP 1234567890";
    VlmFiscalize();
    const char* stawki[] = {"23,00", "8,00", "5", "0", "100", "101", "101", "001", "SERWIS"};
    for (int i = 0; i < 9; ++i) Rekord<S_D_SETPTU>[i] = stawki[i];
    VlmSetPtu();
    const auto t = Tresci();
    ASSERT_EQ(t.size(), 2u);
    // The fiscal number is closed by the \xFF byte rather than CR, which is why that byte counts
    // as its separator in the separator test.
    EXPECT_EQ(t[0], "1$fNIP 1234567890\xFF");
    EXPECT_EQ(t[1], "7$p23,00/8,00/5/0/100/101/101/001" + CR + "SERWIS" + CR);
    const auto s = Stan();
    EXPECT_EQ(s.nip, "NIP 1234567890");
    EXPECT_EQ(s.stawki[1], "8,00");
    EXPECT_TRUE(Komunikaty().empty());
}

// Reading fills the record with the fields as unpadded numbers ("7", "5") while the returned text
// pads each to two digits.
TEST_F(PolecenieDrukarkiTest, ClockReadsBackWhatWasProgrammedWithoutSeconds) {
    EXPECT_EQ(OdczytajZegarDrukarki(), "07-03-09 14:05:30");
    const char* pola[] = {"7", "3", "9", "14", "5", "30"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Rekord<S_D_CLK>[i], pola[i]) << i;

    // Fields 6 and 7 are the till and cashier. Setting the clock sends the seconds as 0 whatever
    // the record holds, so "58" leaves the printer reading 23:59:00.
    const char* nowe[] = {"24", "12", "31", "23", "59", "58", "001", "SERWIS"};
    for (int i = 0; i < 8; ++i) Rekord<S_D_CLK>[i] = nowe[i];
    VlmSetClock();
    EXPECT_EQ(testy::Ostatni(Tresci()), "24;12;31;23;59;0$c001" + CR + "SERWIS" + CR);
    EXPECT_EQ(OdczytajZegarDrukarki(), "24-12-31 23:59:00");
    EXPECT_TRUE(Komunikaty().empty());
}

// On an error answer the default text is returned, with a four-digit year unlike a real reading,
// and the record keeps "99": the fields are written only from a good answer.
TEST_F(PolecenieDrukarkiTest, ClockAfterErrorOrSilenceIsTheDefaultAndTheRecordStays) {
    Rekord<S_D_CLK>[0] = "99";
    BladNastepnego("1");
    EXPECT_EQ(OdczytajZegarDrukarki(), "0000-00-00 00:00:00");
    EXPECT_EQ(Rekord<S_D_CLK>[0], "99");
    EXPECT_EQ(Komunikaty().size(), 1u);

    // A good answer first, then silence: the earlier answer is not read again.
    EXPECT_EQ(OdczytajZegarDrukarki(), "07-03-09 14:05:30");
    // After the good reading the record holds "7"; it is set to "99" again so that an unchanged
    // field shows the old answer was not parsed a second time.
    Rekord<S_D_CLK>[0] = "99";
    Cisza();
    EXPECT_EQ(OdczytajZegarDrukarki(), "0000-00-00 00:00:00");
    EXPECT_EQ(Rekord<S_D_CLK>[0], "99");
    ASSERT_EQ(Komunikaty().size(), 2u);
    EXPECT_EQ(Komunikaty()[1].komunikat, kv::kKomunikatCisza);

    // A closing frame with the code "0" and no data frame: no clock is taken from it.
    peer.UstawZachowanie({});
    kv::UstawSkaleTerminow(1.0);
    Drukarka([](sim::PersonaDrukarkiVelmira& d) {
        d.UstawObsluge("#c", [](sim::PersonaDrukarkiVelmira& p, const sim::RozkazVelmira&) { return p.Zamkniecie(); });
    });
    EXPECT_EQ(OdczytajZegarDrukarki(), "0000-00-00 00:00:00");
    EXPECT_EQ(Rekord<S_D_CLK>[0], "99");
    // The count stays at 2: a closing frame with code "0" is not an error, so no message is added,
    // yet without a data frame no clock is taken.
    EXPECT_EQ(Komunikaty().size(), 2u);
}

// The result comes from this command's own answer: an error or silence gives false even when the
// error code left by the previous command is "0".
TEST_F(PolecenieDrukarkiTest, InspectionDateJudgedByItsOwnAnswer) {
    Rekord<S_D_SRVINFO>.LiczbaDni() = "365";
    Rekord<S_D_SRVINFO>.TekstSerwisu() = "tel. 22 123";
    EXPECT_TRUE(VlmSetInspectionDate());
    EXPECT_EQ(testy::Ostatni(Tresci()), "0$o365/tel. 22 123" + CR);
    EXPECT_EQ(Stan().dniPrzegladu, "365");
    EXPECT_EQ(Stan().tekstPrzegladu, "tel. 22 123");

    BladNastepnego("1");
    EXPECT_FALSE(VlmSetInspectionDate());
    EXPECT_EQ(Komunikaty().size(), 1u);

    // The previous command left the code "0"; silence now is still a failure.
    EXPECT_TRUE(VlmSetInspectionDate());
    ASSERT_EQ(BladUrzadzenia.KodBledu(), "0");
    Cisza();
    EXPECT_FALSE(VlmSetInspectionDate());

    PortKomunikacyjny.Close();
    EXPECT_FALSE(VlmSetInspectionDate());
    EXPECT_EQ(testy::Ostatni(Komunikaty()).komunikat, "Open port error.");
}

// Each case puts into a text the character that separates its own field in the payload: CR in
// header, service and display text, '/' in a rate, \xFF after the fiscal number, ';' in a clock
// field. Every case must send nothing and give exactly one message, with the same text.
TEST_F(PolecenieDrukarkiTest, TextHoldingItsOwnFieldSeparatorIsNotSent) {
    const std::vector<std::function<void()>> przypadki = {
        [] { Rekord<S_D_SETHDR>.Linie[2] = "A\x0D" "B"; VlmSetHeader(40); },
        [] { Rekord<S_D_SETPTU>[3] = "23/00"; VlmSetPtu(); },
        [] { Rekord<S_D_NIP>.Nip() = "123\xFF"; VlmFiscalize(); },
        [] {
            Rekord<S_D_CLK>[1] = "3;4";
            VlmSetClock();
        },
        [] {
            Rekord<S_D_SRVINFO>.TekstSerwisu() = "tel\x0D";
            EXPECT_FALSE(VlmSetInspectionDate());
        },
        [] { VlmDisplayLine(101, "a\x0D" "b"); },
        [] { VlmTestLines("Mleko", "A/"); },
    };
    // Messages, rates and fiscal number are cleared each round so values set by one case do not
    // carry into the next.
    for (std::size_t i = 0; i < przypadki.size(); ++i) {
        rejestrator.Czysc();
        Rekord<S_D_SETPTU>.Wyczysc();
        Rekord<S_D_NIP>.Wyczysc();
        przypadki[i]();
        EXPECT_TRUE(Tresci().empty()) << i;
        ASSERT_EQ(Komunikaty().size(), 1u) << i;
        EXPECT_EQ(Komunikaty()[0].komunikat, "Tekst zawiera znak, który rozdziela pola rozkazu."_w);
    }
}

// The receipt is four frames in a fixed order; the item frame holds name, CR, quantity, CR, then
// rate letter and amounts split by '/', and the last frame ends with till and cashier. Every frame
// must carry a correct checksum.
TEST_F(PolecenieDrukarkiTest, ControlReceiptSendsFourFramesInOrder) {
    TestParagonu("Mleko", "A");
    const auto t = Tresci();
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0], "0$e");
    EXPECT_EQ(t[1], "0$h");
    EXPECT_EQ(t[2], "1;0$lMleko" + CR + "1" + CR + "A/0.01/0.01/0/");
    EXPECT_EQ(t[3], "0;0;0;0;0;0;0;0;0;0;1$y001" + CR + "SERWIS" + CR + CR + "0.01/0.01/0/0.01/0/");
    for (const auto& r : Rozkazy()) EXPECT_TRUE(r.sumaPoprawna);
    EXPECT_TRUE(Komunikaty().empty());
}

// The invoice header frame's texts and the item name go out recoded; the closing frame differs
// from the receipt's, with only the till number before the amounts.
TEST_F(PolecenieDrukarkiTest, TestInvoiceRecodesPolishLetters) {
    TestFaktury("Żółty ser"_w, "B");
    const auto t = Tresci();
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0], "0$e");
    EXPECT_EQ(t[1], "1;0;1;2;0;0;0;0;0;0$h123456789012345" + CR + CR + CR + CR + "NIP 123-456-78-90" + CR +
                        "10/10/2004" + CR + "got\xA2wka" + CR + "Odbiorca" + CR + "Wystawiaj\x86" "cy" + CR +
                        "1234567890" + CR);
    EXPECT_EQ(t[2], "1;0$l\xA1\xA2\x92ty ser" + CR + "1" + CR + "B/0.01/0.01/0/");
    EXPECT_EQ(t[3], "1;0;0;0;0;1$e001" + CR + "0.01/0.01/0/");
}

// An error in one frame does not stop the rest: all four frames still arrive with one message. On
// a closed port each of the four steps reports the port error, so four messages.
TEST_F(PolecenieDrukarkiTest, SequenceGoesOnAfterAnErrorAndOnAClosedPort) {
    BladNastepnego("1");
    TestParagonu("Mleko", "A");
    EXPECT_EQ(Tresci().size(), 4u);
    EXPECT_EQ(Komunikaty().size(), 1u);

    rejestrator.Czysc();
    PortKomunikacyjny.Close();
    TestFaktury("Mleko", "A");
    const auto k = Komunikaty();
    ASSERT_EQ(k.size(), 4u);
    for (const auto& m : k) EXPECT_EQ(m.komunikat, "Open port error.");
}

// Display-mode frames are compared as raw bytes between the frame start and its end, with nothing
// added after the text. A second value of -1 leaves it out; 0 and 1 are sent after ';'. The
// printer records all four, and a later error answer still gives one message.
TEST_F(PolecenieDrukarkiTest, DisplayModeFramesCarryNoCheckDigits) {
    struct Przypadek {
        int tryb;
        std::string tekst;
        int druga;
        std::string ramka;
    };
    const Przypadek przypadki[] = {
        {1, "", -1, "\x1BP1$d\x1B\\"},
        {3, "", 1, "\x1BP3;1$d\x1B\\"},
        {3, "", 0, "\x1BP3;0$d\x1B\\"},
        {2, "Żółw"_w, -1, "\x1BP2$d\xA1\xA2\x92w\x1B\\"},
    };
    for (const auto& p : przypadki) {
        peer.CzyscOdebrane();
        VlmDisplayText(p.tryb, p.tekst, p.druga);
        EXPECT_EQ(peer.Odebrane(), p.ramka);
    }
    EXPECT_EQ(Stan().wyswietlacz.size(), 4u);
    EXPECT_TRUE(Komunikaty().empty());

    BladNastepnego("1");
    VlmDisplayText(4, "", -1);
    EXPECT_EQ(Komunikaty().size(), 1u);
}

// The first text holds the frame's closing sequence, which would end the frame early; the second
// is 600 characters, past the 539 the recoding takes. Either way nothing reaches the printer and
// one message appears.
TEST_F(PolecenieDrukarkiTest, DisplayTextThatCannotTravelIsRefused) {
    for (const std::string& t : {std::string("a\x1B\\b"), std::string(600, 'x')}) {
        rejestrator.Czysc();
        peer.CzyscOdebrane();
        VlmDisplayText(2, t, -1);
        EXPECT_EQ(peer.Odebrane(), "");
        EXPECT_EQ(Komunikaty().size(), 1u);
    }
    PortKomunikacyjny.Close();
    rejestrator.Czysc();
    VlmDisplayText(1, "", -1);
    ASSERT_EQ(Komunikaty().size(), 1u);
    EXPECT_EQ(Komunikaty()[0].komunikat, "Open port error.");
}

// Line and mode display commands use ordinary frames with a checksum: the number, "$d", the
// recoded text and CR.
TEST_F(PolecenieDrukarkiTest, CustomerDisplayLineInAnOrdinaryFrame) {
    VlmDisplayLine(102, "Cena 1,00");
    VlmDisplayMode(101, "Łąka"_w);
    const auto r = Rozkazy();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].payload, "102$dCena 1,00" + CR);
    EXPECT_TRUE(r[0].sumaPoprawna);
    EXPECT_EQ(r[1].payload, "101$d\x9C\x86ka" + CR);
    EXPECT_TRUE(Komunikaty().empty());
}

}  // namespace
