// Whole numbers and decimals typed by the person, with the run time's conversion errors.
#include <gtest/gtest.h>

#include "core/conversion.h"
#include "core/cp1250.h"

namespace {

// Calkowita accepts leading blanks, a sign, leading zeros, and hexadecimal after "$" or "0x".
// "$FFFFFFFF" gives -1, so hexadecimal is read as 32 bits. Decimal text must stay within the int
// range exactly.
TEST(Conversion, WholeNumbers) {
    const struct {
        const char* tekst;
        int wynik;
    } dobre[] = {{"12", 12},         {"  12", 12}, {"+7", 7},      {"-7", -7},    {"007", 7},
                 {"$1F", 31},        {"0x10", 16}, {"$FFFFFFFF", -1}, {"2147483647", 2147483647},
                 {"-2147483648", -2147483647 - 1}};
    for (const auto& p : dobre) EXPECT_EQ(kv::Calkowita(p.tekst), p.wynik) << p.tekst;

    // Trailing blanks, inner blanks, a decimal comma, a bare "$", a doubled sign and values one
    // past either end of int are all refused.
    const char* zle[] = {"", " ", "12 ", "12a", "1,5", "2147483648", "-2147483649", "$", "--1", "1 2"};
    for (const char* t : zle) {
        try {
            kv::Calkowita(t);
            ADD_FAILURE() << "accepted: " << t;
        } catch (const kv::BladKonwersji& e) {
            // The message quotes the refused text exactly as it was given.
            EXPECT_EQ(std::string(e.what()), "'" + std::string(t) + "' is not a valid integer value");
        }
    }
    // The text is quoted as the person typed it, Polish letters included.
    try {
        kv::Calkowita("źle"_w);
        ADD_FAILURE();
    } catch (const kv::BladKonwersji& e) {
        EXPECT_STREQ(e.what(), "'źle' is not a valid integer value");
    }
}

// Rzeczywista takes only a decimal comma. Blanks may stand on both sides of the number, unlike in
// Calkowita, and the comma may have no digits on one side. An exponent may follow after "e" or
// "E".
TEST(Conversion, Decimals) {
    const struct {
        const char* tekst;
        double wynik;
    } dobre[] = {{"1,5", 1.5}, {" 2,25 ", 2.25}, {"-3", -3}, {"+4,", 4}, {",5", 0.5}, {"1E2", 100}, {"2,5e-1", 0.25}};
    for (const auto& p : dobre) EXPECT_DOUBLE_EQ(kv::Rzeczywista(p.tekst), p.wynik) << p.tekst;

    // A dot, a lone comma, an exponent without digits or without a mantissa, and a blank after the
    // sign are refused.
    const char* zle[] = {"", "1.5", "1,2,3", "e5", "1E", ",", "- 1"};
    for (const char* t : zle) {
        try {
            kv::Rzeczywista(t);
            ADD_FAILURE() << "accepted: " << t;
        } catch (const kv::BladKonwersji& e) {
            EXPECT_EQ(std::string(e.what()), "'" + std::string(t) + "' is not a valid floating point value");
        }
    }
    // The Sprobuj forms report failure through their result and leave the output variable
    // untouched.
    int i = 5;
    double d = 5;
    EXPECT_FALSE(kv::SprobujCalkowita("x", i));
    EXPECT_FALSE(kv::SprobujRzeczywista("x", d));
    EXPECT_EQ(i, 5);
    EXPECT_EQ(d, 5);
}

// Numbers in device answers are stricter than typed ones: no blanks, no "+", no hexadecimal.
TEST(Conversion, DeviceWholeNumbers) {
    int w = 0;
    EXPECT_TRUE(kv::CalkowitaUrzadzenia("42", w));
    EXPECT_EQ(w, 42);
    EXPECT_TRUE(kv::CalkowitaUrzadzenia("-3", w));
    EXPECT_EQ(w, -3);
    // Each refusal must leave w at -3, the value from the last success.
    for (const char* z : {"", " 4", "4 ", "4.0", "+4", "+", "-", "x", "$1F", "2147483648"}) {
        EXPECT_FALSE(kv::CalkowitaUrzadzenia(z, w)) << z;
        EXPECT_EQ(w, -3) << z;
    }
}

TEST(Conversion, ExactHundredths) {
    // Read as written, never through a binary fraction: "2,10" is not 209.
    const struct {
        const char* tekst;
        std::int64_t setne;
    } dobre[] = {{"23,5", 2350},   {"101", 10100},  {"00,00", 0},       {"2,10", 210},    {"16,30", 1630},
                 {"12,345", 1234}, {"12,349", 1234}, {"-12,349", -1234}, {"-0,009", 0},    {" 7 ", 700},
                 {",05", 5},       {"+4,", 400},     {"1E2", 10000},     {"2,5e-1", 25},   {"1e-9", 0},
                 {"0,29", 29},     {"4,35", 435},    {"0,57", 57},       {"99999", 9999900}};
    // Digits past the hundredths are cut toward zero, never rounded: "12,349" gives 1234,
    // "-12,349" gives -1234 and "-0,009" gives 0. Exponents shift the point first: "2,5e-1" gives
    // 25.
    for (const auto& p : dobre) EXPECT_EQ(kv::Setne(p.tekst), p.setne) << p.tekst;

    const char* zle[] = {"", "x", "23.5", "1,2,3", "1E", "1E400"};
    for (const char* t : zle) {
        try {
            kv::Setne(t);
            ADD_FAILURE() << "accepted: " << t;
        } catch (const kv::BladKonwersji& e) {
            EXPECT_EQ(std::string(e.what()), "'" + std::string(t) + "' is not a valid floating point value");
        }
    }
    // Eighteen digits of hundredths still fit in int64, while "9E99" does not and throws, as
    // "1E400" did above.
    EXPECT_EQ(kv::Setne("9999999999999999,99"), 999999999999999999);
    EXPECT_THROW(kv::Setne("9E99"), kv::BladKonwersji);
}

}  // namespace
