// Displays, reports, database checks and test printouts over the simulated printer.
#include <gtest/gtest.h>

#include <functional>

#include "korvan/report_commands.h"
#include "korvan_commands_fixture.h"

namespace {

using namespace std::string_literals;

// One command under test: the name the simulator must log, the call that sends it, and the exact
// items string it must carry.
struct Polecenie {
    const char* komenda;
    std::function<int()> wywolanie;
    std::string pozycje;  // the items the printer must receive
};

// Built once, on first use, and shared by the tests. The lambdas capture linia, koniec and faktura
// by copy, so they stay valid after the builder lambda returns. Any change in an item's name or
// order shows up as a mismatch here.
const std::vector<Polecenie>& Polecenia() {
    static const std::vector<Polecenie> p = [] {
        S_D_KRATO_DF_TRLINE linia;
        linia.Teksty = {"Chleb", "0", "350", "", "1", "2", "", "szt", "", "", "", ""};
        S_D_KRATO_DF_TREND koniec;
        koniec.Teksty = {"350", "", "", "", "", ""};
        // This flag makes trend send text 0 as "to350". KoniecFlagiIFe shows that with flag 0
        // clear no "to" item goes at all.
        koniec.Flagi[0] = 1;
        S_D_KRATO_DF_TRFVINIT faktura;
        faktura.Teksty = {"1/2024", "5260250274", "Firma", "2024-05-07", "gotówka"_w, "", "", "", ""};
        return std::vector<Polecenie>{
            {"dspcmd", [] { return DfDspCmd(0, 1); }, "id0\tst1\t"},
            {"dsptxtline", [] { return DfDspTxtLine(1, 3, "Witamy"); }, "id1\tno3\tlnWitamy\t"},
            {"dsptxt", [] { return DfDspTxt(1, "A\nB\nC\nD\n"); }, "id1\tstA\nB\nC\nD\n\t"},
            {"dailyrep", [] { return DfDailyRep(); }, ""},
            {"monthlyrep", [] { return DfMonthlyRep("2024-04", 0); }, "da2024-04\tsu0\t"},
            {"periodicrepbynumbers", [] { return DfPeriodicRepByNumbers(1, 145, 1); }, "fn1\ttn145\tsu1\t"},
            {"periodicrepbydates", [] { return DfPeriodicRepByDates("2024-01-01", "2024-03-31", 0); },
             "fd2024-01-01\ttd2024-03-31\tsu0\t"},
            {"cashstaterep", [] { return DfCashStateRep(); }, ""},
            {"dbchkstart", [] { return DfDbChkStart("2"); }, "ty2\t"},
            {"dbchkline", [] { return DfDbChkLine("0", "Chleb"); }, "vt0\tnaChleb\t"},
            {"dbchkend", [] { return DfDbChkEnd(); }, ""},
            {"trinit", [] { return DfTrInit("T"); }, "bmT\t"},
            {"trfvinit", [faktura] { return DfTrFvInit(faktura); },
             "nb1/2024\tni5260250274\tnaFirma\tpd2024-05-07\tpt"s + "gotówka"_w + "\t"},
            {"trline", [linia] { return DfTrLine(linia); }, "naChleb\tvt0\tpr350\t"},
            {"trend", [koniec] { return DfTrEnd(koniec); }, "to350\t"},
            {"prncancel", [] { return DfPrnCancel(); }, ""},
            {"opendrwr", [] { return DfOpenDrwr(); }, ""},
        };
    }();
    return p;
}

using PoleceniaKorvan = KorvanPelnyNaSymulatorze;

// Every command must return 1, go out with a token and carry exactly its items, and the run must
// leave no message.
TEST_F(PoleceniaKorvan, KazdePolecenieWysylaSwojePozycjeIDostajeNoerr) {
    for (const auto& p : Polecenia()) {
        SCOPED_TRACE(p.komenda);
        EXPECT_EQ(p.wywolanie(), 1);
        const auto z = Ostatnie();
        EXPECT_EQ(z.komenda, p.komenda);
        EXPECT_TRUE(z.zTokenem);
        EXPECT_EQ(Pozycje(z), p.pozycje);
    }
    EXPECT_TRUE(komunikaty.Komunikaty().empty());
}

// Error 2501 on each command in turn gives 0 and one message. The frame-error path is checked
// once, on dailyrep.
TEST_F(PoleceniaKorvan, BladPoleceniaIBladRamkiDajaZero) {
    for (const auto& p : Polecenia()) {
        SCOPED_TRACE(p.komenda);
        Persona([&](sim::PersonaKorvan& q) { q.bledyPolecen[p.komenda] = 2501; });
        komunikaty.Czysc();
        EXPECT_EQ(p.wywolanie(), 0);
        EXPECT_EQ(komunikaty.Komunikaty().size(), 1u);
    }
    Persona([](sim::PersonaKorvan& q) { q.bladRamki = sim::PersonaKorvan::BladRamki{2, "dailyrep", ""}; });
    komunikaty.Czysc();
    EXPECT_EQ(DfDailyRep(), 0);
    EXPECT_EQ(komunikaty.Komunikaty().size(), 1u);
}

// Silence gives 0. So does an answer that carries any item, here "xx", because only an itemless
// answer counts as NOERR.
TEST_F(PoleceniaKorvan, CiszaIOdpowiedzZPozycjamiToNiePowodzenie) {
    Cisza();
    Persona([](sim::PersonaKorvan& q) { q.milczace.insert("monthlyrep"); });
    EXPECT_EQ(DfMonthlyRep("2024-04", 1), 0);
    // An answer with items is no "NOERR".
    Persona([](sim::PersonaKorvan& q) {
        q.Dodaj("cashstaterep", [](const sim::ZapytanieKorvan&, sim::OdpowiedzKorvan& o, sim::PersonaKorvan&) {
            o.pozycje = {{"xx", "1"}};
        });
    });
    EXPECT_EQ(DfCashStateRep(), 0);
}

// An empty kind sends trinit with no items at all, not an empty "bm" item.
TEST_F(PoleceniaKorvan, TrInitBezRodzajuBezPozycji) {
    EXPECT_EQ(DfTrInit(""), 1);
    EXPECT_EQ(Ostatnie().komenda, "trinit");
    EXPECT_TRUE(Ostatnie().pozycje.empty());
}

// Texts 3 and 8 (st, rd) go once non-empty, without flags. The other optional texts go only when
// flagged, and with every flag set the order is na, vt, pr, st, wa, il, op, jm, rd, rn, rp, rw.
TEST(PozycjeWydrukowTestowych, LiniaFlagiIWarunki) {
    S_D_KRATO_DF_TRLINE l;
    l.Teksty = {"Mleko", "1", "299", "", "W", "2,000", "O", "l", "", "RN", "RP", "RW"};
    EXPECT_EQ(TrLineParams(l), "naMleko\tvt1\tpr299\t");
    l.Teksty[3] = "5";
    l.Teksty[8] = "10";
    EXPECT_EQ(TrLineParams(l), "naMleko\tvt1\tpr299\tst5\trd10\t");
    l.Flagi = {1, 1, 1, 1, 1, 1, 1, 1, 1};
    EXPECT_EQ(TrLineParams(l), "naMleko\tvt1\tpr299\tst5\twaW\til2,000\topO\tjml\trd10\trnRN\trpRP\trwRW\t");
}

// Flag 0 selects text 6 as "ss", and flags 1 and 2 select text 5 as "sc" and text 7 as "cc".
TEST(PozycjeWydrukowTestowych, FakturaPierwszaFlagaToSs) {
    S_D_KRATO_DF_TRFVINIT f;
    f.Teksty = {"7", "123", "Kowalski", "2024-05-07", "karta", "SC", "SS", "CC", ""};
    f.Flagi = {1, 0, 0};
    EXPECT_EQ(TrFvInitParams(f), "nb7\tni123\tnaKowalski\tpd2024-05-07\tptkarta\tssSS\t");
    f.Flagi = {0, 1, 1};
    f.Teksty[8] = "PS";
    EXPECT_EQ(TrFvInitParams(f), "nb7\tni123\tnaKowalski\tpd2024-05-07\tptkarta\tscSC\tccCC\tpsPS\t");
}

// With no flag set nothing is sent, not even the total in text 0. Flags 1, 3 and 5 add texts 1, 3
// and 5 under op, fp and fe.
TEST(PozycjeWydrukowTestowych, KoniecFlagiIFe) {
    S_D_KRATO_DF_TREND k;
    k.Teksty = {"100", "OP", "OM", "FP", "RE", ""};
    EXPECT_EQ(TrEndParams(k), "");
    k.Flagi = {0, 1, 0, 1, 0, 1};
    k.Teksty[5] = "FE";
    EXPECT_EQ(TrEndParams(k), "opOP\tfpFP\tfeFE\t");
}

// With code page 1, dbchkline recodes the name while its vt text goes byte for byte; in trline the
// st text is recoded as well as the name.
TEST_F(PoleceniaKorvan, PrzekodowanieNazwyAleNieStawki) {
    StronaKodowa = 1;
    EXPECT_EQ(DfDbChkLine("ą"_w, "Śliwka"_w), 1);
    // The VAT text stays Windows-1250, the name goes in Mazovia.
    EXPECT_EQ(Pozycje(Ostatnie()), "vt"s + "ą"_w + "\tna\x98liwka\t");

    S_D_KRATO_DF_TRLINE l;
    l.Teksty = {"Żółw"_w, "0", "100", "ą"_w, "", "", "", "", "", "", "", ""};
    EXPECT_EQ(DfTrLine(l), 1);
    EXPECT_EQ(Pozycje(Ostatnie()), "na\xA1\xA2\x92w\tvt0\tpr100\tst\x86\t");
}

// dbchkplu sends vt and na, then writes the answer back through both references: vat gets the
// simulator's plu_vat and nazwa gets its plu_blokada.
TEST_F(PoleceniaKorvan, SprawdzenieTowaru) {
    Persona([](sim::PersonaKorvan& p) {
        p.stan["plu_vat"] = "23,00";
        p.stan["plu_blokada"] = "T";
    });
    std::string vat = "0", nazwa = "Chleb";
    EXPECT_EQ(DfDbChkPlu(vat, nazwa), 1);
    EXPECT_EQ(Pozycje(Ostatnie()), "vt0\tnaChleb\t");
    EXPECT_EQ(vat, "23,00");
    EXPECT_EQ(nazwa, "T");
}

// A command error returns 0 with one message and leaves both arguments as passed; silence also
// returns 0 and leaves vat as passed.
TEST_F(PoleceniaKorvan, SprawdzenieTowaruBladNieJestSukcesem) {
    Persona([](sim::PersonaKorvan& p) { p.bledyPolecen["dbchkplu"] = 2101; });
    std::string vat = "3", nazwa = "Chleb";
    EXPECT_EQ(DfDbChkPlu(vat, nazwa), 0);
    EXPECT_EQ(vat, "3");
    EXPECT_EQ(nazwa, "Chleb");
    EXPECT_EQ(komunikaty.Komunikaty().size(), 1u);

    Cisza();
    Persona([](sim::PersonaKorvan& p) {
        p.bledyPolecen.clear();
        p.milczace.insert("dbchkplu");
    });
    EXPECT_EQ(DfDbChkPlu(vat, nazwa), 0);
    EXPECT_EQ(vat, "3");
}

}  // namespace
