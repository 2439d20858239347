// Header and VAT-rate files: content, round trips, files that do not parse, failed writes.
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <sys/resource.h>

#include "core/cp1250.h"
#include "core/records.h"
#include "support/file_contents.h"
#include "support/recorder.h"
#include "platform/whole_file.h"
#include "support/temp_dir.h"
#include "velmira/printer_files.h"

namespace {

using testy::Czytaj;

// Binary mode keeps CR and high bytes as written, and truncation lets a short case replace a
// longer one when the same file is reused.
void Zapisz(const std::string& p, const std::string& bajty) {
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f << bajty;
}

// Fields 0 and 1 of StatusUrzadzenia are cleared because the 200-character header warning depends
// on them, and here no warning may appear.
class PlikiDrukarkiTest : public ::testing::Test {
protected:
    void SetUp() override {
        Rekord<S_D_SETHDR> = S_D_SETHDR{};
        Rekord<S_D_SETHDR>.NumerKasy = "001";
        Rekord<S_D_SETHDR>.Kasjer = "SERWIS";
        Rekord<S_D_SETPTU> = S_D_SETPTU{};
        StatusUrzadzenia[0].clear();
        StatusUrzadzenia[1].clear();
    }
    std::string Sciezka(const std::string& n) { return dane.Sciezka() + "/" + n; }
    KatalogTymczasowy dane;
    RejestratorPowiadomien rej;
};

TEST_F(PlikiDrukarkiTest, HeaderFileHoldsOneAndTheFrameAndReadsBack) {
    auto& h = Rekord<S_D_SETHDR>;
    h.Linie[0] = "ABC";
    h.Wysrodkowanie[0] = 1;
    h.Pogrubienie[0] = 1;
    h.Linie[1] = std::string(39, 'x');  // centred, but no room for a space
    h.Wysrodkowanie[1] = 1;
    h.Linie[2] = "  wcięte"_w;           // leading spaces, not centred
    h.Linie[9] = "Łódź"_w;
    const std::string plik = Sciezka("naglowek.txt");
    Zapisz(plik, FormatujNaglowek());

    const std::string bajty = Czytaj(plik);
    // The file starts with "1" before the frame start, then the "0$f" header payload with the bold
    // marker and 8-space padding.
    const std::string poczatek = "1\x1BP0$f\x0E        ABC\x0D";
    EXPECT_EQ(bajty.substr(0, poczatek.size()), poczatek);
    EXPECT_EQ(bajty.substr(bajty.size() - 2), "\x1B\\");
    EXPECT_EQ(bajty.find('\n'), std::string::npos);
    EXPECT_NE(bajty.find("\x9C\xA2" "d\xA6"), std::string::npos);  // Mazovia in the file
    // Formatting twice gives the same bytes, so the file can be compared with a fresh call.
    EXPECT_EQ(bajty, FormatujNaglowek());

    const S_D_SETHDR zapisany = h;
    h = S_D_SETHDR{};
    h.NumerKasy = "007";
    ASSERT_TRUE(WczytajNaglowek(plik));
    EXPECT_EQ(h.Linie[0], "ABC");
    EXPECT_EQ(h.Pogrubienie[0], 1);
    EXPECT_EQ(h.Wysrodkowanie[0], 1);
    EXPECT_EQ(h.Linie[1], zapisany.Linie[1]);
    EXPECT_EQ(h.Wysrodkowanie[1], 0);
    EXPECT_EQ(h.Linie[2], "wcięte"_w);
    EXPECT_EQ(h.Wysrodkowanie[2], 1);
    EXPECT_EQ(h.Linie[9], "Łódź"_w);
    EXPECT_EQ(h.NumerKasy, "007");  // till number and cashier are not restored
    for (int i = 3; i < 9; ++i) EXPECT_EQ(h.Linie[i], "") << i;
    EXPECT_TRUE(rej.Komunikaty().empty());
}

// Written rates keep their typed form, as the first 12 bytes show; reading gives display forms.
// Worked: "8,00" becomes "08,00", "5" becomes "05,00", "23.00" becomes "23,00", while "100" and
// "101" become "100.00" and "101.00" with a dot.
TEST_F(PlikiDrukarkiTest, RateFileRoundTripGivesDisplayForms) {
    auto& s = Rekord<S_D_SETPTU>;
    const char* stawki[] = {"23,00", "8,00", "5", "100", "101", "23.00", "0"};
    for (int i = 0; i < 7; ++i) s[i] = stawki[i];
    s.NumerKasy() = "001";
    s.Kasjer() = "SERWIS";
    const std::string plik = Sciezka("stawki.txt");
    Zapisz(plik, RozkazStawekPTU());
    EXPECT_EQ(Czytaj(plik).substr(0, 12), "1\x1BP7$p23,00/");
    EXPECT_EQ(Czytaj(plik), RozkazStawekPTU());

    for (int i = 0; i < 7; ++i) s[i] = "?";
    ASSERT_TRUE(WczytajStawkiPTU(plik));
    const char* oczekiwane[] = {"23,00", "08,00", "05,00", "100.00", "101.00", "23,00", "00,00"};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(s[i], oczekiwane[i]) << i;
    EXPECT_EQ(s.NumerKasy(), "001");
    EXPECT_TRUE(rej.Komunikaty().empty());
}

// Each case must fail, leave both records equal to the copies taken before the read, and give
// exactly one read-error message; the copies are retaken each round after setting known values.
TEST_F(PlikiDrukarkiTest, FilesThatDoNotParseLeaveTheRecordAndSayWhy) {
    struct Przypadek {
        bool naglowek;
        std::string tresc;
    };
    const Przypadek przypadki[] = {
        {false, "1\x1BP7$p23,00/abc/5/0/0/0/0/001\x0DSERWIS\x0D" "AA\x1B\\"},  // not a number
        {false, "1\x1BP7$p23,00//5/0/0/0/0/001\x0DSERWIS\x0D"},              // an empty piece
        {false, "1\x1BP7$p23,00/8,00/"},                                      // too short
        {false, "1\x1BP"},
        {true, "1\x1BP0$fA\x0D" "B\x0D"},                                     // two lines only
        {true, ""},
    };
    const std::string plik = Sciezka("zly.txt");
    for (const auto& p : przypadki) {
        rej.Czysc();
        Rekord<S_D_SETPTU>[1] = "8,00";
        Rekord<S_D_SETHDR>.Linie[0] = "bez zmian";
        const auto stawki = Rekord<S_D_SETPTU>;
        const auto naglowek = Rekord<S_D_SETHDR>;
        Zapisz(plik, p.tresc);
        EXPECT_FALSE(p.naglowek ? WczytajNaglowek(plik) : WczytajStawkiPTU(plik)) << p.tresc;
        EXPECT_EQ(Rekord<S_D_SETPTU>, stawki);
        EXPECT_EQ(Rekord<S_D_SETHDR>, naglowek);
        const auto k = rej.Komunikaty();
        ASSERT_EQ(k.size(), 1u) << p.tresc;
        EXPECT_EQ(k[0].komunikat, "Błąd odczytu z pliku."_w);
    }
}

// Each missing-file read adds one message, so two reads give two.
TEST_F(PlikiDrukarkiTest, MissingFileSaysWhyAndChangesNothing) {
    Rekord<S_D_SETHDR>.Linie[4] = "zostaje";
    const auto przed = Rekord<S_D_SETHDR>;
    EXPECT_FALSE(WczytajNaglowek(Sciezka("brak.txt")));
    EXPECT_FALSE(WczytajStawkiPTU(Sciezka("brak.txt")));
    EXPECT_EQ(Rekord<S_D_SETHDR>, przed);
    const auto k = rej.Komunikaty();
    ASSERT_EQ(k.size(), 2u);
    EXPECT_EQ(k[1].komunikat, "Błąd odczytu z pliku."_w);
}

// The same ten 60-character lines the recoding refuses give an empty string, so nothing can be
// written to a file.
TEST_F(PlikiDrukarkiTest, HeaderTooLongForTheRecodingIsNotWritten) {
    for (auto& l : Rekord<S_D_SETHDR>.Linie) l = std::string(60, 'w');
    EXPECT_EQ(FormatujNaglowek(), "");
    EXPECT_FALSE(rej.Komunikaty().empty());
}

// A '/' inside a rate would split it into two fields, so the command is not built and one message
// is given.
TEST_F(PlikiDrukarkiTest, RateHoldingTheSeparatorIsNotWritten) {
    Rekord<S_D_SETPTU>[0] = "23/00";
    EXPECT_EQ(RozkazStawekPTU(), "");
    EXPECT_EQ(rej.Komunikaty().size(), 1u);
}

}  // namespace
