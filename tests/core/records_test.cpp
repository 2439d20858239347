// Start values of the shared records.
#include <gtest/gtest.h>

#include "core/records.h"

namespace {

template <class R>
bool WszystkiePuste(const R& r) {
    for (const auto& p : r.pola)
        if (!p.empty()) return false;
    return true;
}

TEST(SharedRecords, StartValues) {
    EXPECT_TRUE(WszystkiePuste(BladUrzadzenia));
    EXPECT_TRUE(WszystkiePuste(StatusUrzadzenia));
    EXPECT_EQ(StatusUrzadzenia.LiczbaPol, 31u);
    for (const auto& p : CzasPC.pola) EXPECT_EQ(p, "00");
    for (const auto& p : WyszukanyBlad.OpisyBledow) EXPECT_TRUE(p.empty());
    EXPECT_TRUE(WszystkiePuste(TekstyDLE));
    EXPECT_TRUE(WszystkiePuste(TekstyENQ));
    EXPECT_EQ(ModelKasy.TypKasy, 0);
    EXPECT_EQ(ModelKasy.LiczbaKlawiszySkrotu, 0);
    EXPECT_TRUE(WszystkiePuste(StatusKasy));
    EXPECT_EQ(StatusKasy.LiczbaPol, 17u);
    EXPECT_EQ(RodzajBazy, 0);
    EXPECT_EQ(CyfryHex, "0123456789ABCDEF");
    EXPECT_FALSE(PrzerwijOperacje.load());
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
