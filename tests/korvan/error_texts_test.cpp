// Texts of the printer's frame and command errors.
#include <gtest/gtest.h>

#include <set>

#include "core/cp1250.h"
#include "korvan/error_texts.h"

namespace {

// rodzaj 0 selects the command error table and any other value the frame error table, as
// IdentifierExceptions shows with kind 5.
struct P {
    std::int32_t kod;
    std::uint8_t rodzaj;
    std::string komunikat, sposob;
};

// A known code returns 1 and overwrites both outputs. The outputs start as "x", so an expected
// empty remedy proves it was cleared, not left alone.
TEST(DfErrorText, QuotedTextsAtTheTableEdges) {
    const P przypadki[] = {
        {1, 1, "Nierozpoznana komenda."_w, ""},
        {10, 1, "Niewłaściwa długość pola danych."_w, ""},
        {15, 1, "Błąd budowy ramki."_w, ""},
        {10, 0, "Błąd nietypowy - rezygnacja, przerwanie funkcji."_w, ""},
        {50, 0, "Błąd wykonywania operacji przez kasę."_w, ""},
        {56, 0, "Błąd wykonywania operacji przez kasę."_w, ""},
        {404, 0, "Wprowadzono nieprawidłowy błąd kontrolny."_w, ""},
        {2035, 0, "Niezerowe totalizery."_w, "Należy wykonać raport dobowy.;."_w},
        {2034, 0, "Urządzenie w trybie niefiskalnym."_w, ""},
        {2533, 0, "Pusty numer faktury."_w, ""},
        {3051, 0, "Nie można zmienić 2 raz waluty ewidencyjnej po RD."_w, ""},
        {3054, 0, "Automatyczna zmiana waluty."_w, ""},
    };
    for (const P& p : przypadki) {
        std::string k = "x", s = "x";
        EXPECT_EQ(DfErrorText(p.kod, p.rodzaj, k, s), 1) << p.kod;
        EXPECT_EQ(k, p.komunikat) << p.kod;
        EXPECT_EQ(s, p.sposob) << p.kod;
    }
}

TEST(DfErrorText, UnknownCodesLeaveTheOutputsAlone) {
    // Zero, a negative code and codes absent from both tables all return 0. Code 16 is only tried
    // as a frame error.
    const P przypadki[] = {{16, 1, "", ""}, {0, 1, "", ""}, {0, 0, "", ""}, {3056, 0, "", ""},
                           {9, 0, "", ""}, {1960, 0, "", ""}, {-4, 0, "", ""}, {2053, 0, "", ""}};
    for (const P& p : przypadki) {
        // The outputs start as "stary", so any write to them on an unknown code would show.
        std::string k = "stary", s = "stary";
        EXPECT_EQ(DfErrorText(p.kod, p.rodzaj, k, s), 0) << p.kod;
        EXPECT_EQ(k, "stary");
        EXPECT_EQ(s, "stary");
    }
}

TEST(DfErrorText, IdentifierExceptions) {
    // Command codes and the text id each must map to, checked with kind 0.
    const std::pair<int, int> ids[] = {{10, 4020},   {404, 6876},  {729, 6877},  {1030, 6860}, {1035, 6865},
                                       {1040, 6870}, {2533, 6871}, {2710, 6872}, {2900, 6853}, {2903, 6854},
                                       {2911, 6855}, {2913, 6856}, {3051, 6857}, {3053, 6859}, {3054, 6873},
                                       {3055, 6874}, {1029, 5029}, {2034, 6034}, {50, 4050}};
    for (auto [kod, id] : ids) EXPECT_EQ(DfIdTekstuBledu(kod, 0), id) << kod;
    // Frame code 7 maps to the same id under kind 1 and kind 5. An unknown frame code gives -1.
    EXPECT_EQ(DfIdTekstuBledu(7, 1), 3907);
    EXPECT_EQ(DfIdTekstuBledu(7, 5), 3907) << "any kind but 0 is a frame error";
    EXPECT_EQ(DfIdTekstuBledu(16, 1), -1);
}

// DfKodyBledowPolecen returns the table and writes its length through n. Every one of the 215
// codes must give a non-empty message and, except 2035, an empty remedy. Collecting the ids in a
// set checks that no two codes share one.
TEST(DfErrorText, EveryCommandErrorHasAMessageOfItsGroupAndNoRemedy) {
    std::size_t n = 0;
    const std::int32_t* kody = DfKodyBledowPolecen(n);
    ASSERT_EQ(n, 215u);
    std::set<std::int32_t> ids;
    for (std::size_t i = 0; i < n; ++i) {
        std::string k, s;
        ASSERT_EQ(DfErrorText(kody[i], 0, k, s), 1) << kody[i];
        EXPECT_FALSE(k.empty());
        if (kody[i] != 2035) {
            EXPECT_TRUE(s.empty()) << kody[i];
        }
        ids.insert(DfIdTekstuBledu(kody[i], 0));
    }
    EXPECT_EQ(ids.size(), 215u) << "each code its own id";
    std::string k, s;
    // k and s are reused without clearing; a known code overwrites both. The 1005 message embeds
    // its own code, and 2901 + 2 = 2903 falls in the group whose text mentions the electronic
    // copy.
    DfErrorText(1005, 0, k, s);
    EXPECT_EQ(k, "Błąd pamięci fiskalnej lub kopii elektronicznej (kod błędu 1005). Szczegóły w dokumentacji drukarki."_w);
    DfErrorText(2901 + 2, 0, k, s);
    EXPECT_NE(k.find("kopii elektronicznej"_w), std::string::npos);
}

}  // namespace
