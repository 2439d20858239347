// Text helpers and the Polish-letter table.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/cp1250.h"
#include "core/text.h"

namespace {

TEST(TextHelpers, SmallHelpers) {
    // XON (0x11) and XOFF (0x13) are dropped; the literal is split after each escape so "b" and
    // "c" are not read as hex digits.
    EXPECT_EQ(UsunXonXoff(std::string("a\x11" "b\x13" "c")), "abc");
    // A single character gets a leading zero, two characters stay as they are, and empty input
    // stays empty.
    EXPECT_EQ(DwieCyfry("7"), "07");
    EXPECT_EQ(DwieCyfry("12"), "12");
    EXPECT_EQ(DwieCyfry(""), "");
    // Only the first separator is swapped, so "1,2,3" becomes "1.2,3", and text without one is
    // returned as it is.
    EXPECT_EQ(PrzecinekNaKropke("1,2,3"), "1.2,3");
    EXPECT_EQ(KropkaNaPrzecinek("1.2.3"), "1,2.3");
    EXPECT_EQ(KropkaNaPrzecinek("12"), "12");
    // The last separator is removed and any earlier one kept: "1,2.3" gives "1,23".
    EXPECT_EQ(StripDecimalSeparator("1,2.3"), "1,23");
    EXPECT_EQ(StripDecimalSeparator("12,30"), "1230");
    EXPECT_EQ(StripDecimalSeparator("12"), "12");
}

TEST(TextHelpers, FormatAmountText) {
    // The digits are hundredths: "123" gives "1,23", and shorter input is padded with zeros, so
    // "5" gives "0,05" and "" gives "0,00".
    struct { const char* cyfry; const char* wynik; } przypadki[] = {
        {"", "0,00"}, {"5", "0,05"}, {"7", "0,07"}, {"42", "0,42"}, {"123", "1,23"}, {"12345", "123,45"},
    };
    for (auto& p : przypadki) EXPECT_EQ(FormatAmountText(p.cyfry, ","), p.wynik) << p.cyfry;
}

TEST(TextHelpers, WindowTitle) {
    EXPECT_EQ(TytulOkna("", "1.01"), "KVQ ver. " + WersjaAplikacji() + "    Aktywne urządzenie:  1.01"_w);
    const std::string wersja = WersjaAplikacji();
    // The version string has exactly three dots, that is, four parts.
    EXPECT_EQ(std::count(wersja.begin(), wersja.end(), '.'), 3);
}

// Eighteen distinct bytes per column mean that no two letters share a code in any of the four
// columns, so recoding from a column can be undone.
TEST(PolishLetters, EachColumnHoldsEighteenDistinctBytes) {
    for (int k = 0; k < 4; ++k) {
        std::set<unsigned char> bajty;
        for (int r = 0; r < 18; ++r) bajty.insert(LiteraPolska(r, k));
        EXPECT_EQ(bajty.size(), 18u) << k;
    }
    // The Windows-1250 column agrees with the code page itself.
    EXPECT_EQ(std::string(1, static_cast<char>(LiteraPolska(0, kWin1250))), "Ą"_w);
    EXPECT_EQ(std::string(1, static_cast<char>(LiteraPolska(17, kWin1250))), "ż"_w);
}

// Going from Windows-1250 to column z, then to na, then back must give the text it started from,
// for all sixteen pairs, same-column pairs included.
TEST(PolishLetters, RecodeRoundTripsBetweenEveryPairOfColumns) {
    std::string wszystkie = "Zażółć gęślą jaźń ĄĆĘŁŃÓŚŹŻ"_w;
    for (int z = 0; z < 4; ++z) {
        for (int na = 0; na < 4; ++na) {
            std::string t = wszystkie;
            RecodePolish(kWin1250, z, t);
            RecodePolish(z, na, t);
            RecodePolish(na, kWin1250, t);
            EXPECT_EQ(t, wszystkie) << z << "->" << na;
        }
    }
}

TEST(PolishLetters, RecodeSearchesOnlyTheSourceColumn) {
    // The literal is split after "\x8F" so that "b" is not taken as a hex digit.
    std::string t = std::string("a\xB9\x8F" "b");
    EXPECT_EQ(RecodePolish(2, 1, t), std::string("a\x86\xA0" "b"));
    std::string m = "\x8F";
    EXPECT_EQ(RecodePolish(1, 2, m), "\xA5");  // Mazovia Ą, not Windows-1250 Ź
    std::string bez = "\xB9";
    // Column numbers outside 0..3, such as 4 or -1, leave the text untouched.
    EXPECT_EQ(RecodePolish(4, 1, bez), "\xB9");
    EXPECT_EQ(RecodePolish(-1, 1, bez), "\xB9");
}

TEST(PolishLetters, InMemoryRecodingKeepsFirstLineAndCut) {
    // Only the first line is kept, with its newline; 600 bytes are cut to 539, and an embedded NUL
    // ends the text.
    EXPECT_EQ(Win1250ToMazovia("ąb\nsecond"_w), std::string("\x86" "b\n"));
    EXPECT_EQ(MazoviaToWin1250(std::string("\x86" "b")), "ąb"_w);
    EXPECT_EQ(Win1250ToMazovia(std::string(600, 'x')).size(), 539u);
    EXPECT_EQ(Win1250ToMazovia(std::string("ab\0cd", 5)), "ab");
}

TEST(Cp1250, LiteralsAndRunTimeConversionAgree) {
    EXPECT_EQ("Błąd"_w, std::string("B\xB3\xB9" "d"));
    EXPECT_EQ(Utf8DoCp1250("Błąd zapisu do pliku."), "Błąd zapisu do pliku."_w);
    EXPECT_EQ(Cp1250DoUtf8("Błąd"_w), "Błąd");
    // A character that has no Windows-1250 byte becomes "?".
    EXPECT_EQ(Utf8DoCp1250("日"), "?");
}

}  // namespace
