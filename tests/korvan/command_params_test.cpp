// Parameter texts of the KORVAN commands, byte for byte.
#include <gtest/gtest.h>

#include "korvan/command_params.h"

namespace {

// The builder's output is computed when the value list is built, before any test runs; the test
// only compares it with the expected bytes.
struct PrzypadekParametrow {
    const char* nazwa;
    std::string wynik;
    std::string oczekiwany;
};

// A value-parameterized suite: each PrzypadekParametrow becomes its own test, named by nazwa.
class ParametryKomend : public ::testing::TestWithParam<PrzypadekParametrow> {};

// Whole strings are compared, so a missing trailing tab or a changed two-letter prefix fails the
// case.
TEST_P(ParametryKomend, DajaPozycjeBajtPoBajcie) { EXPECT_EQ(GetParam().wynik, GetParam().oczekiwany); }

// Each item is a two-letter prefix, its value and a tab. With flag 1 and a phone number,
// maintenance sends "te…\t" then "da…\t". With an empty phone and flag 0, only the date item
// remains. An empty TrInit argument gives an empty text, not a bare "bm\t". The name generator
// returns nazwa, so every name must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Wszystkie, ParametryKomend,
    ::testing::Values(
        PrzypadekParametrow{"vatset", VatSetParams({"23,00", "08,00", "05,00", "00,00", "100", "101", "101"}),
                            "va23,00\tvb08,00\tvc05,00\tvd00,00\tve100\tvf101\tvg101\t"},
        PrzypadekParametrow{"fiscalize", FiscalizeParams("NIP 123-456-32-18"), "niNIP 123-456-32-18\t"},
        PrzypadekParametrow{"rtcset", RtcSetParams("2024-05-07,12:30"), "da2024-05-07,12:30\t"},
        PrzypadekParametrow{"maintenance", MaintenanceParams("600100200", "2025-01-31", 1),
                            "te600100200\tda2025-01-31\t"},
        PrzypadekParametrow{"maintenance_bez_telefonu", MaintenanceParams("", "2025-01-31", 0), "da2025-01-31\t"},
        PrzypadekParametrow{"dspcmd", DspCmdParams(0, 1), "id0\tst1\t"},
        PrzypadekParametrow{"dsptxtline", DspTxtLineParams(1, 3, "Dzien dobry"), "id1\tno3\tlnDzien dobry\t"},
        PrzypadekParametrow{"dsptxt", DspTxtParams(1, "A\nB\nC\nD\n"), "id1\tstA\nB\nC\nD\n\t"},
        PrzypadekParametrow{"monthlyrep", MonthlyRepParams("2024-05", 0), "da2024-05\tsu0\t"},
        PrzypadekParametrow{"periodicrepbynumbers", PeriodicRepByNumbersParams(1, 120, 1), "fn1\ttn120\tsu1\t"},
        PrzypadekParametrow{"periodicrepbydates", PeriodicRepByDatesParams("2024-01-01", "2024-01-31", 0),
                            "fd2024-01-01\ttd2024-01-31\tsu0\t"},
        PrzypadekParametrow{"dbchkstart", DbChkStartParams("2"), "ty2\t"},
        PrzypadekParametrow{"dbchkline", DbChkLineParams("0", "Chleb"), "vt0\tnaChleb\t"},
        PrzypadekParametrow{"dbchkplu", DbChkPluParams("6", "Mleko"), "vt6\tnaMleko\t"},
        PrzypadekParametrow{"trinit", TrInitParams("T"), "bmT\t"},
        PrzypadekParametrow{"trinit_pusty", TrInitParams(""), ""}),
    [](const auto& info) { return std::string(info.param.nazwa); });

TEST(TabelaPozycji, WysylaWedlugWarunku) {
    // Each rule gives a prefix, the index of its text, its condition and, for GdyFlaga, the index
    // of its flag.
    static constexpr RegulaPozycji kReguly[] = {
        {"aa", 0, Warunek::Zawsze},
        {"bb", 1, Warunek::GdyNiepusta},
        {"cc", 2, Warunek::GdyFlaga, 0},
        {"dd", 3, Warunek::GdyFlaga, 1},
    };
    std::string teksty[] = {"", "", "x", "y"};
    // Trace of the first call. aa is always sent, even with an empty text, giving "aa\t". bb is
    // skipped because text 1 is empty. cc's flag 0 is 1, giving "ccx\t". dd's flag 1 is 2, which
    // is not 1, so it is skipped.
    unsigned char flagi[] = {1, 2};  // a flag counts only when it is exactly 1
    auto t = [&](int i) -> const std::string& { return teksty[i]; };
    auto f = [&](int k) { return flagi[k]; };
    EXPECT_EQ(PozycjeWedlugTabeli(kReguly, t, f), "aa\tccx\t");
    // Filling text 1 and setting flag 1 to exactly 1 lets bb and dd through as well, in table
    // order.
    teksty[1] = "v";
    flagi[1] = 1;
    EXPECT_EQ(PozycjeWedlugTabeli(kReguly, t, f), "aa\tbbv\tccx\tddy\t");
}

}  // namespace
