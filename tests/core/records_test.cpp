// Start values of the shared records.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "core/records.h"

namespace {

template <class R>
bool WszystkiePuste(const R& r) {
    for (const auto& p : r.pola)
        if (!p.empty()) return false;
    return true;
}

// The values every shared record has before anything fills it. Other tests of this program fill
// them, so they are read in a fresh copy of the program (a death test of the "threadsafe" style
// starts the program anew and runs only this statement), whatever ran before and in any order.
// The copy tells each value that differs and ends with code 1.
bool StartoweWartosci() {
    bool dobrze = true;
    auto sprawdz = [&](bool warunek, const char* co) {
        if (!warunek) std::fprintf(stderr, "not at its start value: %s\n", co), dobrze = false;
    };
    sprawdz(WszystkiePuste(BladUrzadzenia), "BladUrzadzenia");
    sprawdz(WszystkiePuste(StatusUrzadzenia), "StatusUrzadzenia");
    sprawdz(StatusUrzadzenia.LiczbaPol == 31u, "StatusUrzadzenia.LiczbaPol");
    for (const auto& p : CzasPC.pola) sprawdz(p == "00", "CzasPC");
    for (const auto& p : WyszukanyBlad.OpisyBledow) sprawdz(p.empty(), "WyszukanyBlad.OpisyBledow");
    sprawdz(WszystkiePuste(TekstyDLE), "TekstyDLE");
    sprawdz(WszystkiePuste(TekstyENQ), "TekstyENQ");
    sprawdz(ModelKasy.TypKasy == 0, "ModelKasy.TypKasy");
    sprawdz(ModelKasy.LiczbaKlawiszySkrotu == 0, "ModelKasy.LiczbaKlawiszySkrotu");
    sprawdz(WszystkiePuste(StatusKasy), "StatusKasy");
    sprawdz(StatusKasy.LiczbaPol == 17u, "StatusKasy.LiczbaPol");
    sprawdz(RodzajBazy == 0, "RodzajBazy");
    sprawdz(CyfryHex == "0123456789ABCDEF", "CyfryHex");
    sprawdz(!PrzerwijOperacje.load(), "PrzerwijOperacje");
    return dobrze;
}

TEST(SharedRecords, StartValues) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::_Exit(StartoweWartosci() ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

TEST(SharedRecords, NamedFieldsAndNumbersAreTheSame) {
    S_PARSER p;
    p.KodBledu() = "12";
    EXPECT_EQ(p[1], "12");
    p[4] = "opis";
    EXPECT_EQ(p.OpisyBleduRazem(), "opis");
    EXPECT_THROW(p[5], std::out_of_range);
}

}  // namespace
