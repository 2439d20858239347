// Goods lines of one register layout as goods-grid rows of another.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/cp1250.h"
#include "dbfiles/goods_conversion.h"

namespace {

using W = WierszTowarow;

// One goods line per source layout: record 17, an empty barcode, "." in price, quantity, value
// and the fixed-price flag, an empty month.
std::string LiniaZrodla(int uklad) {
    // This start is common to every layout: the name, an empty barcode, price 3.50, 2, and B.
    const std::string poczatek = "Chleb żytni\t\t3.50\t2\tB\t"_w;
    // Layout 1 ends with the quantity and record; 2 adds a value; 3 puts two flags before them.
    // Layouts 5 and 7 also add 4, 24, an empty field and 07.
    switch (uklad) {
        case 1: return poczatek + "1.250\t17\t";
        case 2: return poczatek + "1.250\t4.38\t17\t";
        case 3: return poczatek + "1.0\t0\t1.250\t4.38\t17\t";
        default: return poczatek + "1.0\t0\t4\t24\t\t07\t1.250\t4.38\t17\t";
    }
}

TEST(KonwersjaTowarow, EveryPairOfLayouts) {
    const std::string n = "Chleb żytni"_w;
    struct Przypadek {
        int zrodlo;
        int cel;
        W wiersz;
    };
    // Every row starts with the record number, the name and the barcode, where an empty barcode
    // becomes "0". The first "." becomes ",". A value the source lacks becomes "00,00", and
    // missing flags become "0". Targets 5 and 7 fill a missing group with "1", "00", "01", "01".
    const Przypadek przypadki[] = {
        {1, 1, {"17", n, "0", "3,50", "2", "B", "1,250"}},
        {2, 1, {"17", n, "0", "3,50", "2", "B", "1,250"}},
        {3, 1, {"17", n, "0", "3,50", "2", "B", "1,250"}},
        {5, 1, {"17", n, "0", "3,50", "2", "B", "1,250"}},
        {7, 1, {"17", n, "0", "3,50", "2", "B", "1,250"}},
        {1, 2, {"17", n, "0", "3,50", "2", "B", "1,250", "00,00"}},
        {2, 2, {"17", n, "0", "3,50", "2", "B", "1,250", "4,38"}},
        {3, 2, {"17", n, "0", "3,50", "2", "B", "1,250", "4,38"}},
        {5, 2, {"17", n, "0", "3,50", "2", "B", "1,250", "4,38"}},
        {7, 2, {"17", n, "0", "3,50", "2", "B", "1,250", "4,38"}},
        {1, 3, {"17", n, "0", "3,50", "2", "B", "0", "0", "1,250", "00,00"}},
        {2, 3, {"17", n, "0", "3,50", "2", "B", "0", "0", "1,250", "4,38"}},
        {3, 3, {"17", n, "0", "3,50", "2", "B", "1,0", "0", "1,250", "4,38"}},  // layout 3 reads its flags as numbers
        {5, 3, {"17", n, "0", "3,50", "2", "B", "1.0", "0", "1,250", "4,38"}},
        {7, 3, {"17", n, "0", "3,50", "2", "B", "1.0", "0", "1,250", "4,38"}},
        {1, 5, {"17", n, "0", "3,50", "2", "B", "0", "0", "1", "00", "01", "01", "1,250", "00,00"}},
        {2, 5, {"17", n, "0", "3,50", "2", "B", "0", "0", "1", "00", "01", "01", "1,250", "4,38"}},
        {3, 5, {"17", n, "0", "3,50", "2", "B", "1,0", "0", "1", "00", "01", "01", "1,250", "4,38"}},
        {5, 5, {"17", n, "0", "3,50", "2", "B", "1.0", "0", "4", "24", "0", "07", "1,250", "4,38"}},
        {7, 5, {"17", n, "0", "3,50", "2", "B", "1.0", "0", "4", "24", "0", "07", "1,250", "4,38"}},
        {1, 7, {"17", n, "0", "3,50", "2", "B", "0", "0", "1", "00", "01", "01", "1,250", "00,00"}},
        {2, 7, {"17", n, "0", "3,50", "2", "B", "0", "0", "1", "00", "01", "01", "1,250", "4,38"}},
        {3, 7, {"17", n, "0", "3,50", "2", "B", "1,0", "0", "1", "00", "01", "01", "1,250", "4,38"}},
        {5, 7, {"17", n, "0", "3,50", "2", "B", "1.0", "0", "4", "24", "0", "07", "1,250", "4,38"}},
        {7, 7, {"17", n, "0", "3,50", "2", "B", "1.0", "0", "4", "24", "0", "07", "1,250", "4,38"}},
    };
    for (const auto& p : przypadki) {
        // KonwertujLinieTowaru takes the source layout first and the target second.
        const W w = KonwertujLinieTowaru(LiniaZrodla(p.zrodlo), p.zrodlo, p.cel);
        EXPECT_EQ(w, p.wiersz) << p.zrodlo << " -> " << p.cel;
        // Each row has exactly as many cells as the target layout has columns.
        EXPECT_EQ(w.size(), KolumnyTowarow(p.cel).size());
    }
}

TEST(KonwersjaTowarow, ShortLongAndOpenLines) {
    struct Przypadek {
        std::string linia;
        int zrodlo;
        int cel;
        W wiersz;
        bool brakPol;  // fewer fields than the source layout (empty ones that are there do not count)
    };
    // In the first case the record "3" is read even without a final TAB. In the fourth, the record
    // of layout 1 is its seventh field "G", and target 2 fills the missing value with "00,00". In
    // the last, the empty text after the final TAB is not a field, so the record is missing.
    const Przypadek przypadki[] = {
        {"Mleko\t\t2.10\t0\tA\t5.000\t3", 1, 1, {"3", "Mleko", "0", "2,10", "0", "A", "5,000"}, false},  // no last TAB
        {"Mleko\t123\t", 2, 2, {"0", "Mleko", "123", "0", "0", "0", "0", "0"}, true},                // missing fields
        {"", 1, 1, {"0", "0", "0", "0", "0", "0", "0"}, true},
        {"A\tB\tC\tD\tE\tF\tG\tH\tI\tJ\tK\t", 1, 2, {"G", "A", "B", "C", "D", "E", "F", "00,00"}, false},  // extra ignored
        {"x\t\t1.2.3\t\t\t\t\t", 1, 1, {"0", "x", "0", "1,2.3", "0", "0", "0"}, false},  // only the first "." turns
        {"x\t\t1.2.3\t\t\t\t", 1, 1, {"0", "x", "0", "1,2.3", "0", "0", "0"}, true},  // no record number
    };
    for (const auto& p : przypadki) {
        // Starting from the opposite of the expected flag proves that the call writes it both
        // ways.
        bool brakPol = !p.brakPol;
        EXPECT_EQ(KonwertujLinieTowaru(p.linia, p.zrodlo, p.cel, &brakPol), p.wiersz) << p.linia;
        EXPECT_EQ(brakPol, p.brakPol) << p.linia;
    }
}

TEST(KonwersjaTowarow, LinesOfALoadedFile) {
    // Lines end at CR; an LF anywhere is dropped; the text after the last CR is no line.
    const std::string tekst = "a\t1\t1.00\t0\tA\t1.000\t1\t\r\nb\t2\t2.00\t0\tB\t2.000\t2\t\r\nc\nc\t3\r\nniedokonczona\t";
    std::vector<std::pair<std::size_t, std::size_t>> pytania;
    std::vector<int> niepelne;
    // KonwertujBazeTowarow takes the line limit, then the target layout, then the source layout,
    // then an optional progress callback that continues while it returns true, and an optional
    // list of incomplete lines.
    auto wiersze = KonwertujBazeTowarow(
        tekst, 100, 1, 1,
        [&](std::size_t k, std::size_t n) {
            pytania.emplace_back(k, n);
            return true;
        },
        &niepelne);
    ASSERT_TRUE(wiersze);
    ASSERT_EQ(wiersze->size(), 3u);
    EXPECT_EQ((*wiersze)[1], (W{"2", "b", "2", "2,00", "0", "B", "2,000"}));
    // The LF inside "c\nc" is dropped, which joins it into "cc", and 3 lands in the barcode
    // column.
    EXPECT_EQ((*wiersze)[2], (W{"0", "cc", "3", "0", "0", "0", "0"}));
    // The callback sees each line index with the total line count, before that line is converted.
    EXPECT_EQ(pytania, (std::vector<std::pair<std::size_t, std::size_t>>{{0, 3}, {1, 3}, {2, 3}}));
    // Incomplete lines are listed by 1-based position.
    EXPECT_EQ(niepelne, std::vector<int>{3});  // the third line has two fields of seven

    // The loader's count bounds the lines taken; a stop before a line gives nothing.
    EXPECT_EQ(KonwertujBazeTowarow(tekst, 2, 5, 1)->size(), 2u);
    EXPECT_TRUE(KonwertujBazeTowarow(tekst, 0, 5, 1)->empty());
    // The callback refuses the third line, so the whole call returns no rows at all.
    EXPECT_FALSE(KonwertujBazeTowarow(tekst, 100, 5, 1, [](std::size_t k, std::size_t) { return k < 2; }));
    // Not a layout: no rows.
    EXPECT_TRUE(KonwertujBazeTowarow(tekst, 100, 4, 1)->empty());
    // Target 4 and source 6 are not layouts, so each gives an empty result rather than a failure.
    EXPECT_TRUE(KonwertujBazeTowarow(tekst, 100, 1, 6)->empty());
}

TEST(KonwersjaTowarow, LongFileConvertsWhole) {
    std::string tekst;
    const std::size_t n = 14000;
    for (std::size_t i = 1; i <= n; ++i)
        tekst += "Towar " + std::to_string(i) + "\t590" + std::to_string(i) + "\t" + std::to_string(i) + ".99\t1\tA\t0\t1\t3\t24\t12\t31\t" +
                 std::to_string(i) + ".000\t" + std::to_string(i) + ".50\t" + std::to_string(i) + "\t\r\n";
    // This converts layout-5 lines into layout-3 rows, so each row ends after the quantity and
    // value, ten cells in all.
    const auto wiersze = KonwertujBazeTowarow(tekst, n, 3, 5);
    ASSERT_TRUE(wiersze);
    ASSERT_EQ(wiersze->size(), n);
    EXPECT_EQ(wiersze->back(),
              (W{"14000", "Towar 14000", "59014000", "14000,99", "1", "A", "0", "1", "14000,000", "14000,50"}));
    EXPECT_EQ((*wiersze)[3999][0], "4000");
}

TEST(KonwersjaTowarow, LayoutsColumnsAndRefusals) {
    EXPECT_EQ(KolumnyTowarow(1).size(), 7u);
    EXPECT_EQ(KolumnyTowarow(2).size(), 8u);
    EXPECT_EQ(KolumnyTowarow(3).size(), 10u);
    EXPECT_TRUE(KolumnyTowarow(4).empty());
    EXPECT_TRUE(KolumnyTowarow(6).empty());
    std::vector<std::string> tytuly;
    std::vector<int> szerokosci;
    // The titles are kept in CP1250, so they are converted to UTF-8 for the comparison.
    for (const auto& k : KolumnyTowarow(7)) tytuly.push_back(Cp1250DoUtf8(k.tytul)), szerokosci.push_back(k.szerokosc);
    EXPECT_EQ(tytuly, (std::vector<std::string>{"NR.", "NAZWA TOWARU", "KOD KRESKOWY", "CENA", "NR.OP.", "PTU", "C.SZT.",
                                                "C.CAŁ.", "NR.GR.", "ROK", "MIES.", "DZIEŃ", "ILOŚĆ", "WARTOŚĆ"}));
    EXPECT_EQ(szerokosci, (std::vector<int>{40, 150, 100, 70, 50, 40, 50, 50, 50, 40, 40, 40, 70, 70}));

    const int modele[] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    // Models 0, 4 and 8 have no layout, and model 6 uses layout 5.
    const int uklady[] = {0, 1, 2, 3, 0, 5, 5, 7, 0};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(UkladTowarowModelu(modele[i]), uklady[i]) << modele[i];

    struct Przypadek {
        int typ, zrodlo, cel;
        const char* sposob;  // nullptr: may start
    };
    // Type 4 is refused for having no goods base even when the layouts are also invalid, so the
    // device check decides first. A source or target of 0 or 4 asks for a base to be chosen.
    const Przypadek przypadki[] = {
        {5, 1, 5, nullptr},
        {0, 7, 3, nullptr},
        {5, 0, 5, "Wybierz bazę do konwersji."},
        {5, 1, 0, "Wybierz bazę do konwersji."},
        {5, 4, 5, "Wybierz bazę do konwersji."},
        {4, 1, 5, "To urządzenie nie ma bazy towarów w edytorze."},
        {4, 0, 0, "To urządzenie nie ma bazy towarów w edytorze."},
    };
    for (const auto& p : przypadki) {
        const auto o = OdmowaKonwersji(p.typ, p.zrodlo, p.cel);
        ASSERT_EQ(o.has_value(), p.sposob != nullptr) << p.typ << " " << p.zrodlo << " " << p.cel;
        if (!o) continue;
        EXPECT_EQ(o->komunikat, "Konwersja anulowana.");
        // The expected text is converted to CP1250 before comparing, because the refusal holds its
        // text in that encoding.
        EXPECT_EQ(o->sposob, Utf8DoCp1250(p.sposob));
    }
}

}  // namespace
