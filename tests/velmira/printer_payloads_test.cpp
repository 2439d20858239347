// Payloads of the printer settings commands, the clock texts and the rate texts, byte for byte.
#include <gtest/gtest.h>

#include "core/text.h"
#include "core/cp1250.h"
#include "core/records.h"
#include "support/recorder.h"
#include "velmira/printer_files.h"
#include "velmira/printer_settings.h"
#include "velmira/velmira_device.h"

namespace {

// Joined with + into expected payloads, where it ends each text field.
const std::string CR = "\x0D";

// TearDown repeats SetUp so the model and firmware a test writes into fields 0 and 1 do not switch
// on the 200-character check in a later test.
class NaglowekTest : public ::testing::Test {
protected:
    void SetUp() override {
        StatusUrzadzenia[0].clear();
        StatusUrzadzenia[1].clear();
    }
    void TearDown() override { SetUp(); }
    RejestratorPowiadomien rej;
    S_D_SETHDR n{};
};

// The tail after the ten header lines in tests that set till and cashier: a fixed two-byte piece,
// then till number and cashier, each ended by CR.
std::string Reszta() { return "\x14\xFF" "001" + CR + "SERWIS" + CR; }

// Worked: bold gives 20 columns, "ABC" leaves 17, half rounded down is 8 spaces after the marker;
// the nine other lines are empty, so each is a bare CR.
TEST_F(NaglowekTest, BoldCentredLineGetsMarkerAndHalfTheBoldRoom) {
    n.Linie[0] = "ABC";
    n.Wysrodkowanie[0] = 1;
    n.Pogrubienie[0] = 1;
    n.NumerKasy = "001";
    n.Kasjer = "SERWIS";
    EXPECT_EQ(TrescNaglowka(n, 40), "0$f\x0E" "        ABC" + CR + std::string(9, '\x0D') + Reszta());
    EXPECT_TRUE(rej.Komunikaty().empty());
}

// The line sits in slot 3, so three CRs come before it and seven after. Worked: plain "AB" at
// width 40 has 38 spare, 19 spaces; at width 20, 18 spare, 9 spaces. With no till or cashier the
// tail is two CRs.
TEST_F(NaglowekTest, LinesLaidOutByTheirFlags) {
    struct Przypadek {
        std::string linia;
        int srodek, gruby, szerokosc;
        std::string wynik;
    };
    const std::string l39(39, 'x'), l20(20, 'y'), l18(18, 'z');
    const Przypadek przypadki[] = {
        {l39, 1, 0, 40, l39},                 // room 1, half 0: no space
        {"AB", 1, 0, 40, std::string(19, ' ') + "AB"},
        {"AB", 1, 0, 20, std::string(9, ' ') + "AB"},
        {"AB", 0, 0, 40, "AB"},
        {"AB", 0, 1, 40, "\x0E" "AB"},
        {l20, 1, 1, 40, "\x0E" + l20},        // bold room 0
        {l18, 1, 1, 20, "\x0E" " " + l18},    // bold room 2
        {"", 1, 1, 40, ""},                   // an empty line stays empty
    };
    for (const auto& p : przypadki) {
        S_D_SETHDR h{};
        h.Linie[3] = p.linia;
        h.Wysrodkowanie[3] = p.srodek;
        h.Pogrubienie[3] = p.gruby;
        const std::string t = TrescNaglowka(h, p.szerokosc);
        EXPECT_EQ(t, "0$f" + std::string(3, '\x0D') + p.wynik + std::string(7, '\x0D') + "\x14\xFF" + CR + CR)
            << p.linia;
    }
    EXPECT_TRUE(rej.Komunikaty().empty());
}

// Over-long lines are sent as they are, with no padding even when centred, and only the first one
// found raises a message, with no second text.
TEST_F(NaglowekTest, OverLongLinesGoOutUnpaddedAndOnlyTheFirstIsReported) {
    const std::string l21(21, 'q');
    n.Linie[0] = l21;
    n.Pogrubienie[0] = 1;
    n.Linie[1] = l21;
    n.Pogrubienie[1] = 1;
    n.Wysrodkowanie[1] = 1;
    n.Linie[2] = std::string(41, 'p');
    const std::string t = TrescNaglowka(n, 40);
    EXPECT_EQ(t, "0$f\x0E" + l21 + CR + "\x0E" + l21 + CR + std::string(41, 'p') + CR + std::string(7, '\x0D') +
                     "\x14\xFF" + CR + CR);
    const auto k = rej.Komunikaty();
    ASSERT_EQ(k.size(), 1u);
    EXPECT_EQ(k[0].komunikat, "Maksymalna długość pogrubionej linii to 20 znaków."_w);
    EXPECT_EQ(k[0].sposob, "");
}

// At width 20 a 21-character plain line is still reported with the 40-character limit in the
// message.
TEST_F(NaglowekTest, PlainOverLongLineOnNarrowPrinterNamesForty) {
    n.Linie[5] = std::string(21, 'a');
    TrescNaglowka(n, 20);
    const auto k = rej.Komunikaty();
    ASSERT_EQ(k.size(), 1u);
    EXPECT_EQ(k[0].komunikat, "Maksymalna długość niepogrubionej linii to 40 znaków."_w);
}

TEST_F(NaglowekTest, TenEmptyLines) {
    n.NumerKasy = "001";
    n.Kasjer = "SERWIS";
    EXPECT_EQ(TrescNaglowka(n, 40), "0$f" + std::string(10, '\x0D') + Reszta());
}

// Seven 30-character lines make 210, over 200. The warning depends on the model and firmware pair
// in fields 0 and 1: two pairs get it and two do not, and the payload is built in every case.
TEST_F(NaglowekTest, TwoHundredCharacterLimitOnlyOnOldFirmware) {
    for (int i = 0; i < 7; ++i) n.Linie[i] = std::string(30, 'k');  // 210 in all, 30 per line
    struct Przypadek {
        const char* model;
        const char* wersja;
        bool komunikat;
    };
    for (auto p : {Przypadek{"KORVAN Velmira", "1.02", true}, Przypadek{"KORVAN BRELDIN QX41", "1.03", true},
                   Przypadek{"KORVAN Velmira", "2.01", false}, Przypadek{"KORVAN Velmira FV", "1.01", false}}) {
        rej.Czysc();
        StatusUrzadzenia[0] = p.model;
        StatusUrzadzenia[1] = p.wersja;
        const std::string t = TrescNaglowka(n, 40);
        EXPECT_NE(t.find(std::string(30, 'k')), std::string::npos);  // still built
        const auto k = rej.Komunikaty();
        ASSERT_EQ(k.size(), p.komunikat ? 1u : 0u) << p.model << " " << p.wersja;
        if (p.komunikat) {
            EXPECT_EQ(k[0].komunikat, "Max. liczba znaków w nagłówku to 200 znaków."_w);
        }
    }
}

// The clock payload sends fields as given, so "07" stays "07", but the seconds field always goes
// out as 0; rates are joined by '/'; inspection days and service text are split by '/' and ended
// with CR.
TEST(TresciRozkazow, FiscalisationClockRatesAndInspection) {
    S_D_NIP nip;
    nip.Nip() = "NIP 1234567890";
    EXPECT_EQ(TrescFiskalizacji(nip), "1$fNIP 1234567890\xFF");

    S_D_CLK z;
    const char* pola[] = {"07", "3", "9", "14", "5", "30", "001", "SERWIS"};
    for (int i = 0; i < 8; ++i) z[i] = pola[i];
    EXPECT_EQ(TrescZegara(z), "07;3;9;14;5;0$c001" + CR + "SERWIS" + CR);

    S_D_SETPTU s;
    const char* stawki[] = {"23,00", "8,00", "5", "0", "100", "101", "101", "001", "SERWIS"};
    for (int i = 0; i < 9; ++i) s[i] = stawki[i];
    EXPECT_EQ(TrescStawekPTU(s), "7$p23,00/8,00/5/0/100/101/101/001" + CR + "SERWIS" + CR);

    S_D_SRVINFO p;
    p.LiczbaDni() = "365";
    p.TekstSerwisu() = "tel. 22 123";
    EXPECT_EQ(TrescDatyPrzegladu(p), "0$o365/tel. 22 123" + CR);
}

// On success the recoded text is written to the output; on refusal the output keeps its old value
// and one message is given. A newline or a NUL byte is refused like an over-long text; 539 plain
// characters still pass, 540 do not.
TEST(Rekodowanie, PolishLettersGoOutInMazoviaAndACutIsRefused) {
    RejestratorPowiadomien rej;
    std::string w;
    ASSERT_TRUE(RekodujDoWyslania("Łódź"_w + CR, w));
    EXPECT_EQ(w, "\x9C\xA2" "d\xA6" + CR);
    EXPECT_TRUE(rej.Komunikaty().empty());

    for (const std::string& t : {std::string(540, 'a'), std::string("ab\ncd"), std::string("ab\0cd", 5)}) {
        rej.Czysc();
        w = "bez zmian";
        EXPECT_FALSE(RekodujDoWyslania(t, w));
        EXPECT_EQ(w, "bez zmian");
        EXPECT_EQ(rej.Komunikaty().size(), 1u);
    }
    EXPECT_TRUE(RekodujDoWyslania(std::string(539, 'a'), w));
}

// Each field is padded to two digits; the date parts are joined by '-', the time parts by ':'.
TEST(ZegarDrukarki, SixFieldsBecomeTwoDigitText) {
    EXPECT_EQ(TekstZegaraDrukarki({"7", "3", "9", "14", "5", "30"}), "07-03-09 14:05:30");
    EXPECT_EQ(TekstZegaraDrukarki({"24", "12", "31", "0", "0", "0"}), "24-12-31 00:00:00");
}

// The digits are millionths. Worked: "1234567" is 1.234567, shown as "0001,234567", four integer
// digits, comma, six decimals; "34567" pads to "0000,034567". When switched off the digits are
// ignored and the zero text is returned.
TEST(KursWaluty, MillionthsFillTheRateText) {
    struct Przypadek {
        bool wlaczony;
        const char* cyfry;
        const char* tekst;
    };
    for (auto p : {Przypadek{true, "1234567", "0001,234567"}, Przypadek{true, "234567", "0000,234567"},
                   Przypadek{true, "34567", "0000,034567"}, Przypadek{true, "", "0000,000000"},
                   Przypadek{true, "1234567890", "1234,567890"}, Przypadek{false, "1234567", "0000,000000"}})
        EXPECT_EQ(TekstKursu(p.wlaczony, p.cyfry), p.tekst) << p.cyfry;
}

// Valid rates get two integer digits and two decimals, e.g. "7,5" becomes "07,50"; 100 and 101
// keep a dot. Every invalid form, including exponent and "inf" spellings, returns false and leaves
// the output as it was.
TEST(PostacStawki, RatesFromAFileInDisplayForm) {
    struct Przypadek {
        const char* plik;
        const char* wynik;
    };
    for (auto p : {Przypadek{"23,00", "23,00"}, Przypadek{"8,00", "08,00"}, Przypadek{"5", "05,00"},
                   Przypadek{"100", "100.00"}, Przypadek{"101", "101.00"}, Przypadek{"23.00", "23,00"},
                   Przypadek{"0", "00,00"}, Przypadek{"7,5", "07,50"}}) {
        std::string w;
        ASSERT_TRUE(PostacStawki(p.plik, w)) << p.plik;
        EXPECT_EQ(w, p.wynik) << p.plik;
    }
    for (const char* zly : {"", "abc", "23,00,1", "1e3", "inf", "-", ","}) {
        std::string w = "bez zmian";
        EXPECT_FALSE(PostacStawki(zly, w)) << zly;
        EXPECT_EQ(w, "bez zmian");
    }
}

}  // namespace
