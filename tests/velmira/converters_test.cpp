/*
 * Table-driven tests for text converters that scale decimal numbers by powers of ten and map
 * tax-rate letters to digits and back. Each Przypadek row pairs a converter with an input and the
 * exact expected text, and one parameterized test runs every row. Standalone tests then check
 * which inputs throw kv::BladKonwersji, the exact error texts, the non-throwing wrapper and
 * integer check, and that results do not depend on the LC_NUMERIC locale.
 */
#include "velmira/converters.h"

#include <clocale>
#include <gtest/gtest.h>

#include "support/case_name.h"

namespace {

// One table row: the converter, the name printed on failure and used for the generated test name,
// the input, and the exact expected output.
struct Przypadek {
    // All converters share the string-to-string signature, so one table can mix them.
    std::string (*f)(const std::string&);
    const char* nazwa;
    std::string wejscie;
    std::string wynik;
};

// gtest finds this overload in the same namespace and prints a failing case as a call expression
// instead of dumping the struct's bytes.
void PrintTo(const Przypadek& p, std::ostream* os) { *os << p.nazwa << "(\"" << p.wejscie << "\")"; }

class Konwertery : public ::testing::TestWithParam<Przypadek> {};

TEST_P(Konwertery, DajaUdokumentowanyWynik) {
    const auto& p = GetParam();
    EXPECT_EQ(p.f(p.wejscie), p.wynik) << p.nazwa << "(" << p.wejscie << ")";
}

// Example rows: Przez100 turns "5" into "0.05", "-0" into "0.00" and " 7 " into "0.07", while
// Przez1000 and Przez10000 give three and four decimals. Razy100 takes a comma decimal, keeps an
// inexact remainder ("12,345" to "1234,5") and switches to exponent form at the extremes
// ("0,00000001" to "1E-6", but "0,0000001" to "0,00001"). Empty input gives empty output
// throughout.
INSTANTIATE_TEST_SUITE_P(
    Tabela, Konwertery,
    ::testing::Values(
        Przypadek{Przez100, "Przez100", "0", "0.00"}, Przypadek{Przez100, "Przez100", "-250", "-2.50"},
        Przypadek{Przez100, "Przez100", "123456", "1234.56"}, Przypadek{Przez100, "Przez100", "5", "0.05"},
        Przypadek{Przez100, "Przez100", "", ""}, Przypadek{Przez100, "Przez100", "100", "1.00"},
        Przypadek{Przez100, "Przez100", " 7 ", "0.07"}, Przypadek{Przez100, "Przez100", "-0", "0.00"},
        Przypadek{Przez1000, "Przez1000", "1", "0.001"}, Przypadek{Przez1000, "Przez1000", "1500", "1.500"},
        Przypadek{Przez10000, "Przez10000", "1", "0.0001"},
        Przypadek{Przez10000, "Przez10000", "123456", "12.3456"},
        Przypadek{Przez100Szeroko, "Przez100Szeroko", "-250", "-2.50"},
        Przypadek{Przez100Szeroko, "Przez100Szeroko", "", ""},
        Przypadek{Razy100, "Razy100", "12,34", "1234"}, Przypadek{Razy100, "Razy100", "0,29", "29"},
        Przypadek{Razy100, "Razy100", "12,345", "1234,5"}, Przypadek{Razy100, "Razy100", "", ""},
        Przypadek{Razy100, "Razy100", "0", "0"}, Przypadek{Razy100, "Razy100", "-1,5", "-150"},
        Przypadek{Razy100, "Razy100", ",5", "50"}, Przypadek{Razy100b, "Razy100b", "0,29", "29"},
        Przypadek{Razy1000, "Razy1000", "1,5", "1500"}, Przypadek{Razy1000, "Razy1000", "0,00005", "0,05"},
        Przypadek{Razy1000, "Razy1000", "", ""}, Przypadek{Razy10000, "Razy10000", "0,0023", "23"},
        Przypadek{Razy10000, "Razy10000", "4,1234", "41234"},
        Przypadek{Razy100, "Razy100", "1E20", "1E22"}, Przypadek{Razy100, "Razy100", "0,00000001", "1E-6"},
        Przypadek{Razy100, "Razy100", "0,0000001", "0,00001"},
        Przypadek{LiteraPTUNaCyfre, "LiteraPTUNaCyfre", "A", "0"},
        Przypadek{LiteraPTUNaCyfre, "LiteraPTUNaCyfre", "D", "3"},
        Przypadek{LiteraPTUNaCyfre, "LiteraPTUNaCyfre", "G", "6"},
        Przypadek{LiteraPTUNaCyfre, "LiteraPTUNaCyfre", "a", ""},
        Przypadek{LiteraPTUNaCyfre, "LiteraPTUNaCyfre", "H", ""},
        Przypadek{LiteraPTUNaCyfre, "LiteraPTUNaCyfre", "AB", ""},
        Przypadek{LiteraPTUNaCyfre, "LiteraPTUNaCyfre", "", ""},
        Przypadek{CyfraNaLiterePTU, "CyfraNaLiterePTU", "0", "A"},
        Przypadek{CyfraNaLiterePTU, "CyfraNaLiterePTU", "4", "E"},
        Przypadek{CyfraNaLiterePTU, "CyfraNaLiterePTU", "6", "G"},
        Przypadek{CyfraNaLiterePTU, "CyfraNaLiterePTU", "7", ""},
        Przypadek{CyfraNaLiterePTU, "CyfraNaLiterePTU", "-1", ""},
        Przypadek{CyfraNaLiterePTU, "CyfraNaLiterePTU", " 2", "C"}),
    [](const auto& i) { return testy::NazwaZIndeksem(i.param.nazwa, i); });

// A dot decimal, hex, a bare sign or comma, and an embedded space all throw, although Razy100
// accepts "1E20" in the table above. CyfraNaLiterePTU returns empty for "7" or "-1" but throws on
// non-integers, a trailing space and an over-long number.
TEST(Konwertery, NiepoprawneWejscieZglaszaBladKonwersji) {
    for (const char* t : {"12.5", "abc", "1,2,3", "-", ",", "1e", "12 5", "0x10"}) {
        EXPECT_THROW(Razy1000(t), kv::BladKonwersji) << t;
        EXPECT_THROW(Przez100(t), kv::BladKonwersji) << t;
    }
    for (const char* t : {"", "x", "1,5", "2 ", "99999999999"}) EXPECT_THROW(CyfraNaLiterePTU(t), kv::BladKonwersji) << t;
    // This converter signals an unknown letter with an empty result, never an exception.
    EXPECT_NO_THROW(LiteraPTUNaCyfre("\xFE"));
}

// BezWyjatku turns a conversion exception into nullopt. CzyCalkowita rejects empty text, a comma
// fraction and exponent form.
TEST(Konwertery, BezWyjatkuIZgodnoscCalkowita) {
    EXPECT_EQ(BezWyjatku(Razy100, "12,5"), std::optional<std::string>("1250"));
    EXPECT_EQ(BezWyjatku(Razy100, "12.5"), std::nullopt);
    EXPECT_EQ(BezWyjatku(CyfraNaLiterePTU, ""), std::nullopt);
    EXPECT_TRUE(CzyCalkowita("1250"));
    EXPECT_TRUE(CzyCalkowita("-3"));
    EXPECT_FALSE(CzyCalkowita("1234,5"));
    EXPECT_FALSE(CzyCalkowita(""));
    EXPECT_FALSE(CzyCalkowita("1E22"));
}

// A failed conversion says what the person sees in the program's error display.
TEST(Konwertery, BladKonwersjiMowiJakPlatforma) {
    // Returns the exception text, or a sentinel when nothing is thrown, so a missing throw shows
    // as a string mismatch instead of a test crash.
    const auto tekstBledu = [](auto&& f, const std::string& t) {
        try {
            f(t);
        } catch (const kv::BladKonwersji& e) {
            return std::string(e.what());
        }
        return std::string("(no error)");
    };
    EXPECT_EQ(tekstBledu(Razy1000, "1,2x"), "'1,2x' is not a valid floating point value");
    EXPECT_EQ(tekstBledu(Przez100, "12.5"), "'12.5' is not a valid floating point value");
    EXPECT_EQ(tekstBledu(CyfraNaLiterePTU, "x"), "'x' is not a valid integer value");
}

// The user's locale must not change a single byte of the results.
TEST(Konwertery, NiezalezneOdUstawienRegionalnych) {
    // A nullptr argument only queries the current setting, so it can be restored afterwards.
    const char* jest = std::setlocale(LC_NUMERIC, nullptr);
    const std::string poprzedni = jest ? jest : "C";
    for (const char* nazwa : {"pl_PL.UTF-8", "de_DE.UTF-8", "C"}) {
        // Locales not installed on the machine are skipped, so at worst only "C" is checked.
        if (!std::setlocale(LC_NUMERIC, nazwa)) continue;
        EXPECT_EQ(Razy100("12,345"), "1234,5") << nazwa;
        EXPECT_EQ(Przez100("123456"), "1234.56") << nazwa;
        EXPECT_EQ(Razy1000("0,00005"), "0,05") << nazwa;
    }
    // Restores the saved setting so later tests in the same process see the locale they started
    // with.
    std::setlocale(LC_NUMERIC, poprzedni.c_str());
}

}  // namespace
