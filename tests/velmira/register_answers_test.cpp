// The cash-register answer split, the information record and the settings and header
// payloads and parsers, without the link.
#include <gtest/gtest.h>

#include "core/cp1250.h"
#include "support/case_name.h"
#include "support/recorder.h"
#include "velmira/register_header.h"
#include "velmira/register_info.h"
#include "velmira/register_settings.h"

namespace {

// Each simulated answer ends with ESC followed by a backslash; the split looks for that pair to
// find where the fields stop.
const std::string kEsc = "\x1B";
const std::string kKoniec = "\x1B\\";
// Wraps fields as a full answer: ESC, the R$x header, the fields, then A7 as the check digits and
// the closing pair, so A7 comes out as the piece after the last field.
std::string Odp(const std::string& pola) { return kEsc + "R$x" + pola + "A7" + kKoniec; }
std::string FE(const std::string& t) { return t + '\xFE'; }

// One row of the split table: the separator kinds in the order they are taken, how many pieces
// come out, and whether the check-digit piece is kept; nazwa becomes the test name, so it must be
// unique.
struct PrzypadekPodzialu {
    const char* nazwa;
    std::string odpowiedz;
    std::string separatory;
    std::size_t sloty;
    bool zKoncowym;
    std::vector<std::string> wynik;
};

void PrintTo(const PrzypadekPodzialu& p, std::ostream* os) { *os << ::testing::PrintToString(p.odpowiedz); }

class Podzial : public ::testing::TestWithParam<PrzypadekPodzialu> {};

TEST_P(Podzial, TniePoKolejnychRodzajachSeparatorow) {
    const auto& p = GetParam();
    EXPECT_EQ(PodzielOdpowiedzKasy(p.odpowiedz, p.separatory, p.sloty, p.zKoncowym), p.wynik);
}

// Traced rows: with three slots, \t\t3\t4\t keeps two empty fields and 3 and drops 4 and the check
// digits; with no closing pair, or nothing but the closing pair, every slot stays empty.
INSTANTIATE_TEST_SUITE_P(
    Tabela, Podzial,
    ::testing::Values(
        // Fields and then the check digits before ESC "\".
        PrzypadekPodzialu{"PolaICyfryKontrolne", Odp("a\xFE" "bb\xFE"), "\xFE", 4, true, {"a", "bb", "A7", ""}},
        // The check-digit piece can be left out.
        PrzypadekPodzialu{"BezCyfrKontrolnych", Odp("a\xFE" "bb\xFE"), "\xFE", 4, false, {"a", "bb", "", ""}},
        // Every piece of the first kind is taken before any of the second.
        PrzypadekPodzialu{"RodzajePoKolei", Odp("x\xFEy\nz\t"), std::string("\xFE\n\t"), 5, true, {"x", "y", "z", "A7", ""}},
        // A later kind inside a piece already taken ends an empty piece there (the register
        // never sends it so; the split keeps its rule).
        PrzypadekPodzialu{"PozniejszyRodzajWZajetymKawalku", Odp("x\ny\xFEz\t"), std::string("\xFE\n\t"), 5, true, {"x\ny", "", "", "A7", ""}},
        // Empty fields and more pieces than slots.
        PrzypadekPodzialu{"PustePolaINadmiarKawalkow", Odp("\t\t3\t4\t"), "\t", 3, true, {"", "", "3"}},
        // No end at all: nothing.
        PrzypadekPodzialu{"BezKonca", "\x1BR$x", "\t", 2, true, {"", ""}},
        // An answer shorter than its header.
        PrzypadekPodzialu{"KrotszaNizNaglowek", kKoniec, "\t", 1, true, {""}}),
    [](const auto& i) { return std::string(i.param.nazwa); });

// Pads a field list to 20 slots, leaving those past the given fields empty.
std::vector<std::string> SlotyZ(std::vector<std::string> pola) {
    pola.resize(20);
    return pola;
}

// Slot order traced from this row: 0 is the type code (3 gives Volo), 1 and 2 the mode and
// totalizer flags, 3 to 5 the date padded to two digits and joined by dashes (9, 1, 15 gives
// 09-01-15), 10 the packaging count, 15 the goods count and 18 the parking-ticket count.
TEST(StatusKasy, PolaIIchPrzepisania) {
    S_K_DEVICE_STATUS s;
    WypelnijStatusKasy(SlotyZ({"3", "1", "1", "9", "1", "15", "1234567890", "XMG12345678", "0000", "2.01",
                               "10", "60", "8", "5", "20", "3000", "4", "12", "6"}),
                       s);
    EXPECT_EQ(s.NazwaUrzadzenia(), "Volo");
    EXPECT_EQ(s.TrybKasy(), "FISKALNY");
    EXPECT_EQ(s.StanTotalizerow(), "ZEROWE");
    EXPECT_EQ(s.DataFiskalizacji(), "09-01-15");
    EXPECT_EQ(s.NipKasy(), "1234567890");
    EXPECT_EQ(s.NumerUnikatowy(), "XMG12345678");
    EXPECT_EQ(s.HasloKierownika(), "0000");
    EXPECT_EQ(s.WersjaUrzadzenia(), "2.01");
    EXPECT_EQ(s.LiczbaOpakowanKasy(), "10");
    EXPECT_EQ(s.LiczbaTowarowKasy(), "3000");
    EXPECT_EQ(s.LiczbaKwitowParkingowychKasy(), "6");

    // Zero fields give the zero forms, and a 0, 0, 0 date gives 0000-00-00; the goods count goes
    // empty, so each fill replaces the whole record instead of keeping the earlier 3000.
    WypelnijStatusKasy(SlotyZ({"0", "0", "0", "0", "0", "0"}), s);
    EXPECT_EQ(s.NazwaUrzadzenia(), "QRT");
    EXPECT_EQ(s.TrybKasy(), "NIEFISKALNY");
    EXPECT_EQ(s.StanTotalizerow(), "NIEZEROWE");
    EXPECT_EQ(s.DataFiskalizacji(), "0000-00-00");
    EXPECT_EQ(s.LiczbaTowarowKasy(), "");

    // Missing fields; an unknown type code clears the previous register's name.
    WypelnijStatusKasy(SlotyZ({"99"}), s);
    EXPECT_EQ(s.NazwaUrzadzenia(), "");
    EXPECT_EQ(s.TrybKasy(), "NIEFISKALNY");
    EXPECT_EQ(s.DataFiskalizacji(), "--");
}

// Codes are matched as exact text: 03 and a leading space are not read as 3.
TEST(StatusKasy, NazwyTypow) {
    const std::pair<const char*, const char*> tabela[] = {
        {"0", "QRT"}, {"1", "Lirso Standard"}, {"2", "Lirso Plus"}, {"3", "Volo"}, {"10", "Lirso Plus 2.01"},
        {"11", "Lirso Plus+ 2.01"}, {"12", "Kestra 1.01"}, {"13", "Lirso 3.01"}};
    for (auto [kod, nazwa] : tabela) EXPECT_EQ(NazwaTypuKasy(kod), std::optional<std::string>(nazwa)) << kod;
    for (const char* kod : {"4", "14", "", "03", " 3"}) EXPECT_EQ(NazwaTypuKasy(kod), std::nullopt) << kod;
}

struct PrzypadekModelu {
    std::string numer;
    std::string nazwa;
    int typ;       // expected TypKasy; 0 when unchanged
    int klawisze;  // expected LiczbaKlawiszySkrotu; -1 when unchanged
};

class Model : public ::testing::TestWithParam<PrzypadekModelu> {};

// Model and status are global records, so the test seeds 9 and 33 to tell an untouched field from
// a set one, and empties both at the end for later tests.
TEST_P(Model, ZPrefiksuINazwy) {
    const auto& p = GetParam();
    RejestratorPowiadomien rej;
    ModelKasy = {};
    ModelKasy.TypKasy = 9;  // a previous register's values
    ModelKasy.LiczbaKlawiszySkrotu = 33;
    StatusKasy.NumerUnikatowy() = p.numer;
    StatusKasy.NazwaUrzadzenia() = p.nazwa;
    RozpoznajModelKasy();
    EXPECT_EQ(ModelKasy.TypKasy, p.typ ? p.typ : 9);
    EXPECT_EQ(ModelKasy.LiczbaKlawiszySkrotu, p.klawisze >= 0 ? p.klawisze : 33);
    // A refused pair leaves both fields as they were and adds exactly one message with its remedy
    // text.
    if (p.typ == 0) {
        ASSERT_EQ(rej.Komunikaty().size(), 1u);
        EXPECT_EQ(rej.Komunikaty()[0].komunikat, "Nie rozpoznane urządzenie."_w);
        EXPECT_EQ(rej.Komunikaty()[0].sposob, "Sprawdź numer unikatowy urządzenia."_w);
    } else {
        EXPECT_TRUE(rej.Komunikaty().empty());
    }
    ModelKasy = {};
    StatusKasy.Wyczysc();
}

// The letter after XM picks the type; XMD, XMC and XMH also need a listed name to choose 10 or 20
// keys, XMB and XMF give 60 whatever the name, and XMG keeps the key count; lower case, a bare XM
// and an empty number are refused.
INSTANTIATE_TEST_SUITE_P(
    Tabela, Model,
    ::testing::Values(PrzypadekModelu{"XMV000001", "Lirso 3.01", 7, 10}, PrzypadekModelu{"XMB1", "QRT", 1, 60},
                      PrzypadekModelu{"XMD1", "Lirso Plus", 2, 20}, PrzypadekModelu{"XMD1", "Lirso Standard", 2, 10},
                      PrzypadekModelu{"XMC1", "Lirso Standard", 1, 10}, PrzypadekModelu{"XMC1", "Lirso Plus", 1, 20},
                      PrzypadekModelu{"XMF1", "", 3, 60}, PrzypadekModelu{"XMG1", "Volo", 4, -1},
                      PrzypadekModelu{"XMH1", "Lirso Plus+ 2.01", 5, 20},
                      PrzypadekModelu{"XMH1", "Lirso Plus 2.01", 5, 10}, PrzypadekModelu{"XMK1", "Kestra 1.01", 6, 10},
                      // Unknown names under the prefixes that need one, unknown and short prefixes.
                      PrzypadekModelu{"XMD1", "Lirso Plus 2.01", 0, -1}, PrzypadekModelu{"XMC1", "QRT", 0, -1},
                      PrzypadekModelu{"XMH1", "", 0, -1}, PrzypadekModelu{"XMA1", "QRT", 0, -1},
                      PrzypadekModelu{"xmb1", "QRT", 0, -1}, PrzypadekModelu{"XM", "QRT", 0, -1},
                      PrzypadekModelu{"", "QRT", 0, -1}),
    [](const auto& i) { return testy::NazwaZIndeksem(i.param.numer + "_" + i.param.nazwa, i); });

// Fields are hundredths: below 100 the whole part is a single 0 (5 gives 0.05), up to 9999 it is
// padded to two digits (800 gives 08.00), and from 10000 only whole hundreds show (99999 gives
// 999).
TEST(StawkiPTU, TekstyWyswietlane) {
    const std::pair<const char*, const char*> tabela[] = {
        {"2300", "23.00"}, {"800", "08.00"}, {"0", "00.00"},  {"50", "0.50"},   {"5", "0.05"},
        {"12345", "123.45"}, {"10000", "100"}, {"10100", "101"}, {"60000", "600"}, {"50000", "500"},
        {"52300", "523"}, {"99999", "999"}, {"700", "07.00"}};
    for (auto [pole, tekst] : tabela) EXPECT_EQ(TekstStawkiPTU(pole), tekst) << pole;
}

TEST(StawkiPTU, OdpowiedzINiepoprawnePole) {
    // A field that is empty or not a number fails the whole read.
    const std::string dobra = Odp("2300\t800\t0\t50\t5\t10100\t60000\t");
    auto s = StawkiZOdpowiedzi(dobra);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->pola, (std::array<std::string, 7>{"23.00", "08.00", "00.00", "0.50", "0.05", "101", "600"}));
    EXPECT_FALSE(StawkiZOdpowiedzi(Odp("2300\t800\tx\t50\t5\t10100\t60000\t")));
    EXPECT_FALSE(StawkiZOdpowiedzi(Odp("2300\t\t0\t50\t5\t10100\t60000\t")));
    // Programming sends the raw hundredths after #s, each followed by TAB; a TAB inside a field
    // would shift the rest, so it is refused.
    auto d = DaneKasaSetPtu(S_K_PTU{{{"2300", "800", "500", "0", "10000", "10100", "60000"}}});
    EXPECT_EQ(d, std::optional<std::string>("#s2300\t800\t500\t0\t10000\t10100\t60000\t"));
    EXPECT_FALSE(DaneKasaSetPtu(S_K_PTU{{{"23\t00", "", "", "", "", "", ""}}}));
}

TEST(SumyKasy, OdpowiedzIPustePola) {
    // Totals keep their sign (-250 gives -2.50) and, unlike rates, an empty field stays empty
    // instead of failing.
    auto s = SumyZOdpowiedzi(Odp("100\t5\t\t123456\t0\t-250\t7\t"));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->pola, (std::array<std::string, 7>{"1.00", "0.05", "", "1234.56", "0.00", "-2.50", "0.07"}));
    EXPECT_FALSE(SumyZOdpowiedzi(Odp("100\t5\tabc\t1\t0\t0\t7\t")));
}

TEST(KursyPTU, OdpowiedzIDane) {
    // Digits 0 to 6 read as A to G and 7 as no letter; an empty field fails the read.
    auto k = KursyZOdpowiedzi(Odp(FE("0") + FE("1") + FE("2") + FE("3") + FE("4") + FE("5") + FE("7")));
    ASSERT_TRUE(k);
    EXPECT_EQ(k->pola, (std::array<std::string, 7>{"A", "B", "C", "D", "E", "F", ""}));
    EXPECT_FALSE(KursyZOdpowiedzi(Odp(FE("0") + FE("") + FE("2") + FE("3") + FE("4") + FE("5") + FE("6"))));
    // Letters go out as their digits and anything else, here x, empty and lower-case b, as an
    // empty field: A, G, x, empty, b, C, D gives 0, 6, three empty fields, 2, 3.
    EXPECT_EQ(DaneKasaSetCoursePtu(S_K_PTU_COURSE{{{"A", "G", "x", "", "b", "C", "D"}}}),
              "#k0\xFE" "6\xFE\xFE\xFE\xFE" "2\xFE" "3\xFE");
}

TEST(ZegarKasy, DaneBezZmian) {
    // Clock fields go out as given, with no padding; a field holding 0xFE is refused.
    EXPECT_EQ(DaneKasaSetClock(S_K_CLK{{{"24", "5", "07", "9", "03", "0"}}}),
              std::optional<std::string>("#c24\xFE" "5\xFE" "07\xFE" "9\xFE" "03\xFE" "0\xFE"));
    EXPECT_FALSE(DaneKasaSetClock(S_K_CLK{{{"2\xFE" "4", "5", "07", "9", "03", "0"}}}));
}

TEST(PrzegladSerwisowy, OdpowiedzIDane) {
    auto s = SerwisZOdpowiedzi(Odp(FE("25") + FE("06") + FE("30") + "601 200 300\n"));
    EXPECT_EQ(s.pola, (std::array<std::string, 4>{"25", "06", "30", "601 200 300"}));
    S_K_KESTRASERVIS p;
    p.Rok() = "25", p.Miesiac() = "06", p.Dzien() = "30";
    // An empty phone still sends its closing LF; a phone holding LF is refused.
    EXPECT_EQ(DaneKasaSetServiceDate(p), std::optional<std::string>("$h25\xFE" "06\xFE" "30\xFE\n"));
    p.Telefon() = "12\n3";
    EXPECT_FALSE(DaneKasaSetServiceDate(p));
}

S_K_HDR Naglowek(std::array<std::string, 5> linie, std::array<int, 5> centr = {}, std::array<int, 5> pogr = {}) {
    S_K_HDR h;
    h.Linia = linie;
    h.Centrowanie = centr;
    h.Pogrubienie = pogr;
    return h;
}

// Only centring 1 pads: a line under 20 characters gets (20 - length) / 2 spaces rounded down (15
// gives 2, 1 gives 9); an empty line stays empty.
TEST(Naglowek, CentrowanieDo20Znakow) {
    const std::pair<std::size_t, std::size_t> tabela[] = {{15, 2}, {18, 1}, {19, 0}, {20, 0}, {1, 9}, {22, 0}};
    for (auto [n, spacje] : tabela) {
        const std::string linia(n, 'x');
        EXPECT_EQ(WysrodkowanaLinia(linia, 1), std::string(spacje, ' ') + linia) << n;
        EXPECT_EQ(WysrodkowanaLinia(linia, 0), linia) << n;
        EXPECT_EQ(WysrodkowanaLinia(linia, 2), linia) << n;
    }
    EXPECT_EQ(WysrodkowanaLinia("", 1), "");
}

TEST(Naglowek, TrzyUkladyDanych) {
    bool zaDluga = true;
    // Lines end with CR, the last with 0xFF instead; the centred 11-character first line gets (20
    // - 11) / 2 = 4 spaces, and the uncentred 25-character line leaves the too-long flag down.
    auto d = DaneKasaSetHeader(Naglowek({"Sklep Żabka"_w, "", std::string(25, 'a'), "ul. Łąkowa 1"_w, "x"}, {1, 1, 0, 0, 2}),
                               &zaDluga);
    ASSERT_TRUE(d);
    EXPECT_FALSE(zaDluga);
    EXPECT_EQ(*d, "#n    Sklep \xA1" "abka\r\r" + std::string(25, 'a') + "\rul. \x9C\x86kowa 1\rx\xFF");
    // The flag rises for a centred line longer than 20 characters, here 22.
    DaneKasaSetHeader(Naglowek({std::string(22, 'a'), std::string(25, 'b'), "", "", ""}, {1, 1, 0, 0, 0}), &zaDluga);
    EXPECT_TRUE(zaDluga);

    EXPECT_EQ(DaneKasaSetHeaderVolo(Naglowek({"", "", "", "", ""})), std::optional<std::string>("#n\n\n\n\n\n"));
    // The attribute layout adds five 0xFE-ended bold flags after the LF-ended lines.
    EXPECT_EQ(DaneKasaSetHeaderAttr(Naglowek({"A", "B", "C", "D", "E"}, {1, 1, 1, 1, 1}, {1, 0, 0, 0, 1})),
              std::optional<std::string>("#nA\nB\nC\nD\nE\n1\xFE" "0\xFE" "0\xFE" "0\xFE" "1\xFE"));
    // The seven skipped bytes are #n and five LFs; a bold value of -1 goes out as written.
    EXPECT_EQ(DaneKasaSetHeaderAttr(Naglowek({"", "", "", "", ""}, {}, {-1, 0, 0, 0, 0}))->substr(7), "-1\xFE" "0\xFE" "0\xFE" "0\xFE" "0\xFE");
    // The layouts' own separators are refused inside a line.
    for (const char* zly : {"a\rb", "a\nb", "a\xFE", "\xFF"}) {
        EXPECT_FALSE(DaneKasaSetHeader(Naglowek({zly, "", "", "", ""}))) << zly;
        EXPECT_FALSE(DaneKasaSetHeaderVolo(Naglowek({"", zly, "", "", ""}))) << zly;
        EXPECT_FALSE(DaneKasaSetHeaderAttr(Naglowek({"", "", "", "", zly}))) << zly;
    }
}

TEST(Naglowek, OdczytWUkladzieModelu) {
    S_K_HDR poprzedni = Naglowek({"p1", "p2", "p3", "p4", "p5"}, {1, 0, 1, 0, 1}, {1, 1, 1, 1, 1});
    const std::string linie = "  \x9C\x86ka\nL2\n\nL4\nL5\n";
    // For model 1 the answer holds only lines: leading spaces are dropped, the text converted
    // back, and bold and centring copied from the previous record.
    auto h = NaglowekZOdpowiedzi(Odp(linie), 1, poprzedni);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->Linia, (std::array<std::string, 5>{"Łąka"_w, "L2", "", "L4", "L5"}));
    EXPECT_EQ(h->Pogrubienie, poprzedni.Pogrubienie);
    EXPECT_EQ(h->Centrowanie, poprzedni.Centrowanie);

    // For model 5 five bold flags come first and replace the previous ones.
    h = NaglowekZOdpowiedzi(Odp(FE("0") + FE("1") + FE("0") + FE("1") + FE("0") + linie), 5, poprzedni);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->Pogrubienie, (std::array<std::int32_t, 5>{0, 1, 0, 1, 0}));
    EXPECT_EQ(h->Linia[1], "L2");
    EXPECT_EQ(h->Centrowanie, poprzedni.Centrowanie);

    // A non-numeric flag fails the read, as does an answer without flags for model 3.
    EXPECT_FALSE(NaglowekZOdpowiedzi(Odp(FE("0") + FE("x") + FE("0") + FE("1") + FE("0") + linie), 7, poprzedni));
    EXPECT_FALSE(NaglowekZOdpowiedzi(Odp(linie), 3, poprzedni));
}

}  // namespace
