// The bytes of the database text file: the line of every record type, every default line, the
// header, and the reader's rules.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "core/cp1250.h"
#include "dbfiles/database_file.h"
#include "velmira/converters.h"

namespace {

using namespace kv::plik;

const UkladLinii& Uklad(std::string_view typ) {
    for (const UkladLinii& u : WszystkieUkladyLinii())
        if (u.rekord->typ == typ) return u;
    throw std::invalid_argument(std::string(typ));
}

std::string R(std::string_view kawalek, int ile) {
    std::string w;
    for (int i = 0; i < ile; ++i) w += kawalek;
    return w;
}

// Fields "a0", "a1", ... by record field number; a key quantity gets a number.
std::vector<std::string> Pola(const UkladLinii& u) {
    std::vector<std::string> p(u.rekord->LiczbaPol());
    for (std::size_t i = 0; i < p.size(); ++i) p[i] = "a" + std::to_string(i);
    if (std::string_view(u.rekord->typ).starts_with("S_K_DB_KLAWISZE")) p[1] = "2.500";
    return p;
}

// The expected line: the fields named by `kolumny` ("0 1 2 4" or a run "0-25"), each followed by
// TAB (the last by 0xFF when `ff`), then CR LF; field 1 of a key is its quantity in thousandths.
std::string Oczekiwana(const std::string& kolumny, bool klawisz, bool ff = false) {
    std::vector<int> nr;
    std::istringstream s(kolumny);
    for (std::string t; s >> t;) {
        const auto minus = t.find('-');
        const int od = std::stoi(t.substr(0, minus)), do_ = minus == std::string::npos ? od : std::stoi(t.substr(minus + 1));
        for (int i = od; i <= do_; ++i) nr.push_back(i);
    }
    std::string w;
    for (std::size_t k = 0; k < nr.size(); ++k) {
        w += klawisz && nr[k] == 1 ? "2500" : "a" + std::to_string(nr[k]);
        w += ff && k + 1 == nr.size() ? '\xFF' : '\t';
    }
    return w + "\r\n";
}

struct Przypadek {
    const char* typ;
    const char* kolumny;
    std::string domyslna;  // empty: goods, no default line
};

const std::string kGrosze = "0.00\t";

const Przypadek kPrzypadki[] = {
    {"S_K_DB_PLU_LIRSO_QRT", "0 1 2 4 5 3 6", ""},
    {"S_K_DB_PLU_LIRSO", "0 1 2 4 5 3 6 7", ""},
    {"S_K_DB_PLU_GRAVENT", "0 1 2 7 8 5 6 3 4 9", ""},
    {"S_K_DB_PLU_LIRSO_OMRA", "0 1 2 11 12 5 6 7 8 9 10 3 4 13", ""},
    {"S_K_DB_PLU_LIRSO_JX", "0 1 2 11 12 5 6 7 8 9 10 3 4 13", ""},
    {"S_K_DB_PLU_VOLO", "7 0 1 2 3 4 5 6", ""},
    {"S_K_DB_KASJERZY", "0-25", "\t\t0\t0\t" + R(kGrosze, 20) + "0\t0\t\r\n"},
    {"S_K_DB_KASJERZY_GRAVENT", "0-29", "\t\t" + R("0\t", 4) + R(kGrosze, 22) + "0\t0\t\r\n"},
    {"S_K_DB_KASJERZY_LIRSO_OMRA", "0-43", "\t\t" + R("0\t", 14) + R(kGrosze, 26) + "0\t0\t\r\n"},
    {"S_K_DB_KASJERZY_LIRSO_JX", "0-43", "\t\t" + R("0\t", 14) + R(kGrosze, 26) + "0\t0\t\r\n"},
    {"S_K_DB_KASJERZY_KESTRA", "0-36", "\t\t\t" + R("0\t", 4) + R(kGrosze, 27) + "0\t0\t0\t\r\n"},
    {"S_K_DB_KIEROWCY", "0-15", "\t\t" + R(kGrosze, 5) + R("0\t", 4) + R(kGrosze, 4) + "0\t\r\n"},
    {"S_K_DB_RAB_NARZ", "0-3", "\t0.00\t0\t0\t\r\n"},
    {"S_K_DB_RAB_NARZ_LIRSO_OMRA", "0-4", "\t0.00\t0\t0\t0.00\t\r\n"},
    {"S_K_DB_RAB_NARZ_LIRSO_JX", "0-4", "\t0.00\t0\t0\t0.00\t\r\n"},
    {"S_K_DB_RAB_NARZ_VOLO", "0-2", "\t0.00\t0.00\t\r\n"},
    {"S_K_DB_OPAKOWANIA", "0-3", "\t0.00\t0.00\t0.00\t\r\n"},
    {"S_K_DB_FORM_PLAT", "0-2", "\t0\t0.00\t\r\n"},
    {"S_K_DB_FORM_PLAT_LIRSO_OMRA", "0-5", "\t\t0\t0.0000\t0.00\t0.00\t\r\n"},
    {"S_K_DB_FORM_PLAT_LIRSO_JX", "0-5", "\t\t0\t0.0000\t0.00\t0.00\t\r\n"},
    {"S_K_DB_KLAWISZE", "0-2", "0\t0\t0\t\r\n"},
    {"S_K_DB_KLAWISZE_LIRSO_JX", "0 1 2 4", "0\t0\t0\t0\t\r\n"},
    {"S_K_DB_GRUPY_TOWAROWE", "0-1", "\t0.00\t\r\n"},
};

TEST(PlikBazy, LiniaKazdegoTypuRekorduIJegoLiniaDomyslna) {
    std::set<const kv::baza::UkladRekordu*> sprawdzone;
    for (const Przypadek& p : kPrzypadki) {
        SCOPED_TRACE(p.typ);
        const UkladLinii& u = Uklad(p.typ);
        sprawdzone.insert(u.rekord);
        const bool klawisz = std::string_view(p.typ).starts_with("S_K_DB_KLAWISZE");
        auto pola = Pola(u);
        EXPECT_EQ(LiniaPliku(u, pola), Oczekiwana(p.kolumny, klawisz, u.volo));
        EXPECT_EQ(u.towar, p.domyslna.empty());
        if (u.towar) continue;
        // The default line, whose values also land in the record (not its number).
        EXPECT_EQ(LiniaDomyslna(u, pola), p.domyslna);
        EXPECT_EQ(pola[u.PoleNumeru()], "a" + std::to_string(u.PoleNumeru()));
        std::vector<std::string> zPliku;
        PolaLinii(std::string_view(p.domyslna).substr(0, p.domyslna.size() - 2), false, zPliku);
        for (std::size_t k = 0; k < u.kolumny.size(); ++k) EXPECT_EQ(pola[u.kolumny[k].pole], zPliku[k]) << k;
    }
    // Every written record type has its row; parking tickets have none.
    for (const kv::baza::UkladRekordu* r : kv::baza::WszystkieUklady())
        EXPECT_EQ(sprawdzone.count(r), r->zapis ? 1u : 0u) << r->typ;
}

TEST(PlikBazy, WyborUkladuPoBazieIModelu) {
    EXPECT_STREQ(UkladLiniiDla(5, 6)->rekord->typ, "S_K_DB_PLU_LIRSO_OMRA");
    EXPECT_STREQ(UkladLiniiDla(2, 4)->rekord->typ, "S_K_DB_KIEROWCY");
    EXPECT_STREQ(UkladLiniiDla(1, 7)->rekord->typ, "S_K_DB_KLAWISZE_LIRSO_JX");
    EXPECT_STREQ(UkladLiniiDla(4, 0)->rekord->typ, "S_K_DB_RAB_NARZ");
    EXPECT_EQ(UkladLiniiDla(5, 0), nullptr);
    EXPECT_EQ(UkladLiniiDla(8, 1), nullptr);  // parking tickets are never saved
}

TEST(PlikBazy, ZnakiRozbijajaceKolumnySaSpacjami) {
    // VOLO: seven TABs, 0xFF CR LF; a TAB, CR, LF or 0xFF inside a field would move the columns.
    const UkladLinii& volo = Uklad("S_K_DB_PLU_VOLO");
    std::vector<std::string> p = {"Mas\tło\r\n\xFF", "12", "A", "3.50", "1.000", "3.50", "0.000", "5", "0"};
    EXPECT_EQ(LiniaPliku(volo, p), "5\tMas ło   \t12\tA\t3.50\t1.000\t3.50\t0.000\xFF\r\n");
    // An empty name begins the line with a TAB; 0xFF is a letter ("˙") outside VOLO goods.
    const UkladLinii& grupy = Uklad("S_K_DB_GRUPY_TOWAROWE");
    EXPECT_EQ(LiniaPliku(grupy, std::vector<std::string>{"", "1.00", "1"}), "\t1.00\t\r\n");
    EXPECT_EQ(LiniaPliku(grupy, std::vector<std::string>{"a\xFF", "1.00", "1"}), "a\xFF\t1.00\t\r\n");
}

TEST(PlikBazy, IloscKlawiszaWTysiecznych) {
    const UkladLinii& u = Uklad("S_K_DB_KLAWISZE");
    struct {
        const char* ilosc;
        const char* wLinii;
    } przypadki[] = {{"2.500", "2500"}, {"1.000", "1000"}, {"0,5", "500"}, {"", ""}, {"0.000", "0"}};
    for (const auto& p : przypadki)
        EXPECT_EQ(LiniaPliku(u, std::vector<std::string>{"7", p.ilosc, "1", "3"}), std::string("7\t") + p.wLinii + "\t1\t\r\n");
    EXPECT_THROW(LiniaPliku(u, std::vector<std::string>{"7", "1,2x", "1", "3"}), kv::BladKonwersji);
}

TEST(PlikBazy, Naglowek) {
    EXPECT_EQ(NaglowekPliku("2.01"), "@DEVICEVER:2.01\t\r\n");
    EXPECT_EQ(NaglowekPliku(""), "@DEVICEVER:\t\r\n");
    EXPECT_EQ(NaglowekPliku("1\r\n2"), "@DEVICEVER:1  2\t\r\n");  // one line whatever the register says
}

TEST(PlikBazy, CzytnikNaglowkaILinii) {
    struct {
        std::string tekst;
        std::string bezNaglowka;
        std::size_t linie;
    } przypadki[] = {
        {"@DEVICEVER:2.01\t\r\nA\t\r\nB\t\r\nC\t\r\n", "A\t\r\nB\t\r\nC\t\r\n", 3},
        {"A\t\r\nB\t\r\n", "A\t\r\nB\t\r\n", 2},
        {"@DEVICE\r\nA\t\r\n", "@DEVICE\r\nA\t\r\n", 2},          // "@" without the tag
        {"@uwaga\r\n@DEVICEVER:1\t\r\nA\r\n", "@DEVICEVER:1\t\r\nA\r\n", 2},  // tag anywhere: the first line goes
        {"x@DEVICEVER:\r\nA\r\n", "x@DEVICEVER:\r\nA\r\n", 2},    // not at the start
        {"@DEVICEVER:1\t\r", "@DEVICEVER:1\t\r", 1},               // no LF: nothing dropped
        {"A\t\r\nB\t", "A\t\r\nB\t", 1},                           // a last line without CR
        {"", "", 0},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tekst);
        EXPECT_EQ(BezNaglowka(p.tekst), p.bezNaglowka);
        EXPECT_EQ(LiczbaLinii(BezNaglowka(p.tekst)), p.linie);
        EXPECT_EQ(LiniePliku(BezNaglowka(p.tekst)).size(), p.linie);
    }
}

TEST(PlikBazy, PolaLinii) {
    struct {
        std::string linia;
        bool ff;
        std::vector<std::string> pola;
    } przypadki[] = {
        {"a\tb\tc\t", false, {"a", "b", "c"}},
        {"a\tb\tc", false, {"a", "b", "c"}},  // no final TAB
        {"\tb\t\t", false, {"", "b", ""}},
        {"a\n\tb\n", false, {"a", "b"}},       // stray LFs are ignored
        {"", false, {""}},
        {"\n", false, {""}},
        {"5\tMleko\t12\tA\t3.50\t1.000\t3.50\t0.000\xFF", true, {"5", "Mleko", "12", "A", "3.50", "1.000", "3.50", "0.000"}},
        {"5\tMleko\xFF", false, {"5", "Mleko\xFF"}},
    };
    std::vector<std::string> pola;
    for (const auto& p : przypadki) {
        PolaLinii(p.linia, p.ff, pola);
        EXPECT_EQ(pola, p.pola) << p.linia;
    }
    const std::string tekst = "a\r\nb\nc\r\n\r\nd";
    const auto linie = LiniePliku(tekst);
    ASSERT_EQ(linie.size(), 3u);
    EXPECT_EQ(linie[1], "\nb\nc");
    EXPECT_EQ(ZakresLinii(tekst, linie, 2, 3), "\nb\nc\r\n\r");
    EXPECT_EQ(ZakresLinii(tekst, linie, 1, 1), "a\r");
    EXPECT_EQ(ZakresLinii(tekst, linie, 3, 2), "");
}

TEST(PlikBazy, RekordZLinii) {
    // Goods of model 1: comma form for price and quantity, the record number from the line,
    // the next-record number empty, every other field cleared.
    const UkladLinii& qrt = Uklad("S_K_DB_PLU_LIRSO_QRT");
    std::vector<std::string> rekord(8, "stare");
    std::vector<std::string> pola;
    PolaLinii("Chleb\t590\t12.50\t3\tB\t1.000\t17\tnadmiar\t", false, pola);
    EXPECT_TRUE(RekordZLinii(qrt, pola, 1, rekord));
    EXPECT_EQ(rekord, (std::vector<std::string>{"Chleb", "590", "12,50", "1,000", "3", "B", "17", ""}));
    // A key: thousandths back to a quantity, the record number from the position.
    const UkladLinii& jx = Uklad("S_K_DB_KLAWISZE_LIRSO_JX");
    rekord.assign(5, "stare");
    PolaLinii("120\t2500\t1\t2\t", false, pola);
    EXPECT_TRUE(RekordZLinii(jx, pola, 4, rekord));
    EXPECT_EQ(rekord, (std::vector<std::string>{"120", "2,500", "1", "4", "2"}));
    PolaLinii("120\t12,3x", false, pola);  // and a missing status
    EXPECT_FALSE(RekordZLinii(jx, pola, 5, rekord));
    EXPECT_EQ(rekord, (std::vector<std::string>{"120", "", "", "5", ""}));
}

}  // namespace
