// The header text with its attribute prefixes and "&" escapes.
#include <gtest/gtest.h>

#include "korvan/header_text.h"

namespace {

TEST(TekstNaglowka, LiniaZAmpersandemIAtrybutami) {
    LinieNaglowka linie{};
    FlagiNaglowka flagi{};
    linie[0] = PodwojAmpersandy("A&B");
    flagi[0][0] = 1;  // &b
    flagi[1][0] = 1;  // &c
    std::array<std::string, kLiniiNaglowka> prefiksy{};
    for (int k = 0; k < kLiniiNaglowka; ++k) prefiksy[k] = PrefiksAtrybutow(flagi, k);
    EXPECT_EQ(PozycjaTx(linie, prefiksy), "tx&b&cA&&B\n" + std::string(9, '\n') + "\t");
}

TEST(TekstNaglowka, PrefiksWKolejnosciAtrybutow) {
    FlagiNaglowka flagi{};
    flagi[5][2] = 1;
    flagi[3][2] = 1;
    flagi[0][2] = 2;  // only exactly 1 counts
    EXPECT_EQ(PrefiksAtrybutow(flagi, 2), "&i&w");
}

TEST(TekstNaglowka, PodzialNaLinieIFlagi) {
    LinieNaglowka linie{};
    FlagiNaglowka flagi{};
    PodzielTekstNaglowka("&b&cA&&B\n&xZ&u\n\n\n\n\n\n\n\n&wK\nnadmiar\n\t", linie, flagi);
    EXPECT_EQ(linie[0], "A&B");
    EXPECT_EQ(flagi[0][0], 1);
    EXPECT_EQ(flagi[1][0], 1);
    EXPECT_EQ(linie[1], "Z");  // "&x" drops both characters
    EXPECT_EQ(flagi[4][1], 1);
    EXPECT_EQ(linie[9], "K");
    EXPECT_EQ(flagi[5][9], 1);
    for (int a = 0; a < kAtrybutowLinii; ++a)
        for (int k = 2; k < 9; ++k) EXPECT_EQ(flagi[a][k], 0);
}

TEST(TekstNaglowka, TekstZRamkiKonczySieNaTokenie) {
    // A line holding "@" stays whole: the text ends at the token item, the last "@".
    std::string ramka = "\x02hdrset\ttxbiuro@firma.pl\n" + std::string(9, '\n') + "\t@17\t#1A2B\x03";
    EXPECT_EQ(TekstNaglowkaZRamki(ramka), "biuro@firma.pl\n" + std::string(9, '\n') + "\t");
    EXPECT_EQ(TekstNaglowkaZRamki("bez pozycji"), "");
}

}  // namespace
