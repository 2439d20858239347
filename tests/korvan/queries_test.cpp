// Identification and status queries over the simulated printer.
#include <gtest/gtest.h>

#include "core/error_texts.h"
#include "core/records.h"
#include "korvan/queries.h"
#include "korvan/records.h"
#include "korvan_fixture.h"
#include "support/last_item.h"

namespace {

// Each test starts with the five shared records emptied, so a field a query leaves alone reads
// empty and a stale value cannot pass for a fresh one.
class ZapytaniaStanu : public KorvanNaSymulatorze {
protected:
    void SetUp() override {
        KorvanNaSymulatorze::SetUp();
        StatusUrzadzenia.Wyczysc();
        StatusUrzadzeniaDf.Wyczysc();
        TotalizeryDf.Wyczysc();
        StatusFiskalnyDf.Wyczysc();
        ZapisFiskalizacjiDf.Wyczysc();
    }
    // Overwrites item i of the simulated printer's canned answer to komenda; at() throws when the
    // answer has fewer than i+1 items, so an index past the end fails the test instead of adding
    // an item.
    void UstawPole(const std::string& komenda, std::size_t i, const std::string& wartosc) {
        Persona([&](sim::PersonaKorvan& p) { p.dane[komenda].at(i).wartosc = wartosc; });
    }
};

// One sid answer fills two records: model, version and maker go into StatusUrzadzenia, and model
// and version joined by a space go into StatusUrzadzeniaDf[5]; the first frame of a fresh fixture
// carries @0.
TEST_F(ZapytaniaStanu, SidFillsTheSharedPrinterRecord) {
    EXPECT_EQ(DfSid(), 1);
    EXPECT_EQ(StatusUrzadzenia[0], "KRATO DF FV");
    EXPECT_EQ(StatusUrzadzenia[1], "2.03");
    EXPECT_EQ(StatusUrzadzenia[30], "KORVAN");
    EXPECT_EQ(StatusUrzadzeniaDf[5], "KRATO DF FV 2.03");
    EXPECT_EQ(Zapytania()[0].ramka, "\x02sid\t@0\t#A1A5\x03");
}

// A silent printer gives 0 and the record keeps its old value; LicznikRamek still moves from 0 to
// 1, so a failed attempt does not give its token back.
TEST_F(ZapytaniaStanu, SidWithoutAnswerChangesNothing) {
    Cisza();
    Persona([](sim::PersonaKorvan& p) { p.milczace.insert("sid"); });
    StatusUrzadzenia[0] = "poprzedni";
    EXPECT_EQ(DfSid(), 0);
    EXPECT_EQ(StatusUrzadzenia[0], "poprzedni");
    EXPECT_TRUE(StatusUrzadzenia[30].empty());
    EXPECT_EQ(LicznikRamek, 1) << "the attempt used a token";
}

// scomm fills the mode flag (field 0) and the unique number (field 4) but leaves field 5, which is
// sid's, empty.
TEST_F(ZapytaniaStanu, ScommFillsModeAndUniqueNumber) {
    EXPECT_EQ(DfScomm(), 1);
    EXPECT_EQ(StatusUrzadzeniaDf[0], "T");
    EXPECT_EQ(StatusUrzadzeniaDf[4], "ABC12345678");
    EXPECT_TRUE(StatusUrzadzeniaDf[5].empty());
}

// Amounts come back with a comma and two decimals: item 7 set to "7" reads "0,07", so the raw
// value counts hundredths, and an emptied amount (item 9) reads "0,00"; count fields such as 8 and
// 16 pass through as sent.
TEST_F(ZapytaniaStanu, StotFormatsAmountsAndKeepsTheRest) {
    UstawPole("stot", 7, "7");
    UstawPole("stot", 9, "");
    EXPECT_EQ(DfStot(), 1);
    EXPECT_EQ(TotalizeryDf[0], "0");
    EXPECT_EQ(TotalizeryDf[1], "1234,56");
    EXPECT_EQ(TotalizeryDf[3], "0,05");
    EXPECT_EQ(TotalizeryDf[7], "0,07");
    EXPECT_EQ(TotalizeryDf[8], "12");
    EXPECT_EQ(TotalizeryDf[9], "0,00");
    EXPECT_EQ(TotalizeryDf[16], "345");
    EXPECT_EQ(TotalizeryDf[20], "23,00");
    EXPECT_EQ(TotalizeryDf[26], "101,00");
}

// One amount that is no number rejects the whole answer: 0 is returned, field 1 keeps "stare" and
// field 20 stays empty, so the record is not half updated.
TEST_F(ZapytaniaStanu, StotWithAnAmountThatIsNoNumberChangesNothing) {
    UstawPole("stot", 1, "12a");
    TotalizeryDf[1] = "stare";
    EXPECT_EQ(DfStot(), 0);
    EXPECT_EQ(TotalizeryDf[1], "stare");
    EXPECT_TRUE(TotalizeryDf[20].empty());
}

// Two queries in a row: the second frame carries token "1", so each sent frame takes the next
// token.
TEST_F(ZapytaniaStanu, SfskAndFmRecFiscFillTheirRecords) {
    EXPECT_EQ(DfSfsk(), 1);
    EXPECT_EQ(StatusFiskalnyDf[2], "145");
    EXPECT_EQ(StatusFiskalnyDf[4], "23,00");
    EXPECT_EQ(StatusFiskalnyDf[11], "2024-05-17 12:30");
    EXPECT_EQ(DfFmRecFisc(), 1);
    EXPECT_EQ(ZapisFiskalizacjiDf[0].substr(0, 10), "2023-01-15");
    const auto z = Zapytania();
    ASSERT_EQ(z.size(), 2u);
    EXPECT_EQ(z[0].komenda, "sfsk");
    EXPECT_EQ(z[1].komenda, "fmrecfisc");
    EXPECT_EQ(z[1].token, "1");
}

// Error 2034 becomes exactly one message, whose sposob is the non-fiscal mode text, and the record
// keeps "7".
TEST_F(ZapytaniaStanu, ErrorAnswerLeavesRecordsAndIsShownOnce) {
    Persona([](sim::PersonaKorvan& p) { p.bledyPolecen["sfsk"] = 2034; });
    StatusFiskalnyDf[2] = "7";
    EXPECT_EQ(DfSfsk(), 0);
    EXPECT_EQ(StatusFiskalnyDf[2], "7");
    const auto k = komunikaty.Komunikaty();
    ASSERT_EQ(k.size(), 1u);
    EXPECT_EQ(k[0].sposob, "Urządzenie w trybie niefiskalnym."_w);
}

// With 1 the sprn command goes out as "!sprn"; sdev with 0 goes out plain; both return the number
// read from item 0.
TEST_F(ZapytaniaStanu, SprnAndSdevReturnTheStateAndUseTheImmediateWord) {
    for (int stan : {0, 5, 8}) {
        UstawPole("sprn", 0, std::to_string(stan));
        EXPECT_EQ(DfSprn(1), stan);
    }
    UstawPole("sdev", 0, "3");
    EXPECT_EQ(DfSdev(0), 3);
    const auto z = Zapytania();
    ASSERT_FALSE(z.empty());
    EXPECT_EQ(z[0].komenda, "!sprn");
    EXPECT_EQ(testy::Ostatni(z).komenda, "sdev");
}

// An empty item, letters, trailing letters and a value beyond int range all give
// kDfBrakOdpowiedzi, as does silence; that value maps to the generic unexpected-error text in both
// state tables.
TEST_F(ZapytaniaStanu, SprnAndSdevWithoutAUsableAnswerGiveTheNoAnswerValue) {
    for (const char* zla : {"", "abc", "5x", "99999999999"}) {
        UstawPole("sprn", 0, zla);
        EXPECT_EQ(DfSprn(1), kDfBrakOdpowiedzi) << zla;
    }
    Cisza();
    Persona([](sim::PersonaKorvan& p) { p.milczace.insert("sdev"); });
    EXPECT_EQ(DfSdev(1), kDfBrakOdpowiedzi);
    EXPECT_EQ(OpisStanuDrukarkiDf(kDfBrakOdpowiedzi), "Nieoczekiwany błąd"_w);
    EXPECT_EQ(OpisStanuMechanizmuDf(kDfBrakOdpowiedzi), "Nieoczekiwany błąd"_w);
}

// State 9 lies outside the printer state texts and falls back to the generic text.
TEST_F(ZapytaniaStanu, StateTexts) {
    EXPECT_EQ(OpisStanuDrukarkiDf(5), "Brak papieru - oryginał"_w);
    EXPECT_EQ(OpisStanuDrukarkiDf(9), "Nieoczekiwany błąd"_w);
    EXPECT_EQ(OpisStanuMechanizmuDf(2), "Oczekiwanie na reakcję urzytkownika"_w);
}

// A 0.7 s delay and five chunks 60 ms apart still make one readable answer.
TEST_F(ZapytaniaStanu, SlowAndChunkedAnswersStillArrive) {
    sim::Zachowanie z;
    z.opoznienieMs = 700;
    z.kawalki = 5;
    z.odstepMs = 60;
    peer.UstawZachowanie(z);
    EXPECT_EQ(DfStot(), 1);
    EXPECT_EQ(TotalizeryDf[26], "101,00");
}

}  // namespace

namespace {

// One row per query, driving the shared failure test below.
struct Zapytanie {
    const char* slowo;
    int (*wywolaj)();
    int brak;   // the result without an answer
    bool mowi;  // an answer that cannot be read is told
};

// Adapters fitting sprn and sdev to the table's int() signature, sprn with the immediate word and
// sdev without.
int Sprn() { return DfSprn(1); }
int Sdev() { return DfSdev(0); }

const Zapytanie kZapytania[] = {
    {"sid", DfSid, 0, false},        {"scomm", DfScomm, 0, true}, {"stot", DfStot, 0, true},
    {"sfsk", DfSfsk, 0, true},       {"fmrecfisc", DfFmRecFisc, 0, true},
    {"sprn", Sprn, kDfBrakOdpowiedzi, false}, {"sdev", Sdev, kDfBrakOdpowiedzi, false},
};

using KazdeZapytanie = KorvanNaSymulatorze;

// For every query, three faults in turn (command error 50, garbage in place of the answer, frame
// error 13) must each give the query's no-answer value.
TEST_F(KazdeZapytanie, CommandErrorGarbageAndFrameErrorGiveNoResult) {
    StatusUrzadzenia.Wyczysc();
    TotalizeryDf.Wyczysc();
    for (const Zapytanie& q : kZapytania) {
        const std::string slowo = q.slowo;
        // Command error: shown once.
        komunikaty.Czysc();
        Persona([&](sim::PersonaKorvan& p) { p.bledyPolecen[slowo] = 50; });
        EXPECT_EQ(q.wywolaj(), q.brak) << slowo;
        EXPECT_EQ(komunikaty.Komunikaty().size(), 1u) << slowo;
        // Garbage in place of the answer: the reads the windows show tell it, the probes and
        // the status window's states do not.
        komunikaty.Czysc();
        // The command error is cleared first, since Persona changes persist from one call to the
        // next.
        Persona([&](sim::PersonaKorvan& p) {
            p.bledyPolecen.clear();
            p.Dodaj(slowo, [](auto&, sim::OdpowiedzKorvan& o, auto&) { o.surowa = "\x02zz\x7f\x03"; });
        });
        EXPECT_EQ(q.wywolaj(), q.brak) << slowo;
        if (q.mowi) {
            ASSERT_EQ(komunikaty.Komunikaty().size(), 1u) << slowo;
            EXPECT_EQ(komunikaty.Komunikaty()[0].komunikat, kKomunikatZlaOdpowiedzDrukarki) << slowo;
        } else {
            EXPECT_TRUE(komunikaty.Komunikaty().empty()) << slowo;
        }
        // Frame error: shown once.
        komunikaty.Czysc();
        Persona([&](sim::PersonaKorvan& p) { p.bladRamki = sim::PersonaKorvan::BladRamki{13, slowo, ""}; });
        EXPECT_EQ(q.wywolaj(), q.brak) << slowo;
        EXPECT_EQ(komunikaty.Komunikaty().size(), 1u) << slowo;
        // The frame error is reset so that the next query's round starts without it.
        Persona([](sim::PersonaKorvan& p) { p.bladRamki.reset(); });
    }
    // None of the faults wrote into the records emptied at the start.
    EXPECT_TRUE(StatusUrzadzenia[30].empty());
    EXPECT_TRUE(TotalizeryDf[1].empty());
}

}  // namespace
