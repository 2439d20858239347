// Both answer readers over the pseudo-terminal: error answers, data, pieces, silence, garbage.
#include <gtest/gtest.h>

#include <thread>

#include "core/cp1250.h"
#include "core/records.h"
#include "velmira/answer_readers.h"
#include "velmira/frame.h"
#include "velmira_fixture.h"

namespace {

const std::string ESC = "\x1B";
const std::string KONIEC = "\x1B\\";

class PrinterReader : public VelmiraTest {
protected:
    int Wymiana(const std::string& odpowiedz, sim::Zachowanie z = {}, std::uint8_t krotkie = 1) {
        UstawOdpowiedz(odpowiedz, z);
        EXPECT_EQ(WyslijDoDrukarki("#v"), kWyslano);
        return OdbierzOdpowiedzDrukarki(krotkie);
    }
    void UstawPoprzednie() {
        BladUrzadzenia.OdpowiedzUrzadzenia() = "poprzednia";
        BladUrzadzenia.KodBledu() = "0";
        BladUrzadzenia.IdBledu() = "77";
    }
    void OczekujPoprzednie() {
        EXPECT_EQ(BladUrzadzenia.OdpowiedzUrzadzenia(), "poprzednia");
        EXPECT_EQ(BladUrzadzenia.KodBledu(), "0");
        EXPECT_EQ(BladUrzadzenia.IdBledu(), "77");
        EXPECT_FALSE(OdpowiedzNadeszla());
    }
};

TEST_F(PrinterReader, ErrorFrameIsLookedUp) {
    const std::string ramka = ESC + "P1#Z04" + KONIEC;
    EXPECT_EQ(Wymiana(ramka), 1);
    EXPECT_EQ(BladUrzadzenia.KodBledu(), "1");
    EXPECT_EQ(BladUrzadzenia.IdBledu(), "04");
    EXPECT_EQ(BladUrzadzenia.TekstBledu(), "Id: 04           Kod błędu: 1"_w);
    EXPECT_EQ(BladUrzadzenia.OpisyBleduRazem(), "Nie zainicjalizowany zegar RTC.");
    EXPECT_EQ(BladUrzadzenia.OdpowiedzUrzadzenia(), ramka);
    EXPECT_TRUE(OdpowiedzNadeszla());
    EXPECT_FALSE(OdpowiedzZDanymi());
    EXPECT_TRUE(rejestrator.Komunikaty().empty());  // the command shows it, not the reader
    EXPECT_EQ(rejestrator.Zajety(), 0);
}

TEST_F(PrinterReader, DataFrameThenClosingFrame) {
    const std::string dane = ESC + "P1#vX/1.0/00" + KONIEC;
    for (int kawalki : {1, 2, 7}) {
        sim::Zachowanie z;
        z.kawalki = kawalki;
        z.odstepMs = 40;
        BladUrzadzenia.OpisyBleduRazem() = "stare";
        EXPECT_EQ(Wymiana(dane + ESC + "P0#Z12" + KONIEC, z), 0) << kawalki;
        EXPECT_EQ(BladUrzadzenia.OdpowiedzUrzadzenia(), dane);
        EXPECT_EQ(BladUrzadzenia.KodBledu(), "0");
        EXPECT_EQ(BladUrzadzenia.IdBledu(), "12");
        EXPECT_EQ(BladUrzadzenia.OpisyBleduRazem(), "");
        EXPECT_TRUE(OdpowiedzZDanymi());
    }
}

TEST_F(PrinterReader, GarbageBeforeTheAnswerIsDropped) {
    sim::Zachowanie z;
    z.smieciPrzed = "x\xFFq";
    const std::string dane = ESC + "P1#vX/1.0/00" + KONIEC;
    EXPECT_EQ(Wymiana(dane + ESC + "P0#Z12" + KONIEC, z), 0);
    EXPECT_EQ(BladUrzadzenia.OdpowiedzUrzadzenia(), dane);
}

TEST_F(PrinterReader, SilenceLeavesTheFieldsAndSaysNothingArrived) {
    Cisza();
    UstawPoprzednie();
    sim::Zachowanie z;
    z.cisza = true;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Wymiana("x", z), 0);
    EXPECT_LT(MsOd(start), 5000);
    OczekujPoprzednie();
    EXPECT_EQ(BladUrzadzenia.OpisyBleduRazem(), "");
    EXPECT_EQ(rejestrator.Zajety(), 0);
}

TEST_F(PrinterReader, DataFrameWithoutClosingFrameIsNotThisCommandsAnswer) {
    Cisza();  // the closing frame never comes
    UstawPoprzednie();
    EXPECT_EQ(Wymiana(ESC + "P1#vX/1.0/00" + KONIEC), 0);
    OczekujPoprzednie();
}

TEST_F(PrinterReader, LongWaitEndsWhenTheAnswerIsComplete) {
    sim::Zachowanie z;
    z.opoznienieMs = 150;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Wymiana(ESC + "P0#Z05" + KONIEC, z, 0), 0);
    EXPECT_LT(MsOd(start), 5000);
    EXPECT_EQ(BladUrzadzenia.IdBledu(), "05");
    EXPECT_TRUE(OdpowiedzNadeszla());
}

TEST_F(PrinterReader, MalformedClosingFramesChangeNothing) {
    const std::string przypadki[] = {
        ESC + "P1#vX/00" + KONIEC + ESC + "P9#vY/00" + KONIEC + ESC + "P1#Z01" + KONIEC,  // third
        ESC + "P1#Z" + KONIEC,                                                            // empty id
        ESC + "PA#Z01" + KONIEC,                                                          // code not a number
        ESC + "P#Z01" + KONIEC,                                                           // empty code
        ESC + "P1;2#Z01" + KONIEC,
    };
    for (const auto& p : przypadki) {
        UstawPoprzednie();
        EXPECT_EQ(Wymiana(p), 0);
        OczekujPoprzednie();
    }
}

TEST(PrinterSplit, FieldsByPositionAndSeparators) {
    const std::string odp = "\x1BP1#vModel/4.01/AB\x1B\\";
    auto s = PodzielOdpowiedzDrukarki(odp, 6, '/', 0, 2);
    EXPECT_EQ(s, (std::vector<std::string>{"Model", "4.01"}));
    s = PodzielOdpowiedzDrukarki("\x1BP1#s1;2;3/4/CC\x1B\\", 6, ';', '/', 7);
    EXPECT_EQ(s, (std::vector<std::string>{"1", "2", "3", "4", "CC", "", ""}));
}

class RegisterReader : public VelmiraTest {
protected:
    int Wymiana(const std::string& odpowiedz, sim::Zachowanie z = {}) {
        UstawOdpowiedz(odpowiedz, z);
        EXPECT_EQ(WyslijDoKasy("$c"), kWyslano);
        return OdbierzOdpowiedzKasy(1);
    }
};

TEST_F(RegisterReader, ErrorAnswer) {
    const std::string odp = ESC + "R#Z0170" + KONIEC;
    EXPECT_EQ(Wymiana(odp), 1);
    EXPECT_EQ(BladUrzadzenia.IdBledu(), "01");
    EXPECT_EQ(BladUrzadzenia.KodBledu(), "70");
    EXPECT_EQ(BladUrzadzenia.OpisyBleduRazem(), "Próba sprzedaży w nieaktywnej stawce."_w);
    EXPECT_EQ(BladUrzadzenia.TekstBledu(), "Id: 01           Kod błędu: 70"_w);
    EXPECT_EQ(BladUrzadzenia.OdpowiedzUrzadzenia(), odp);
}

TEST_F(RegisterReader, ErrorFrameWithCodeZeroIsSuccess) {
    EXPECT_EQ(Wymiana(ESC + "R#Z010" + KONIEC), 0);
    EXPECT_EQ(BladUrzadzenia.KodBledu(), "0");
    EXPECT_EQ(BladUrzadzenia.OpisyBleduRazem(), "");
}

TEST_F(RegisterReader, DataAnswerIsKeptWholeAndABackslashInsideDoesNotEndIt) {
    const std::string odp = ESC + "R00" + "07\xFE" "3\xFE" "a\\b\xFE" "17" + KONIEC;
    sim::Zachowanie z;
    z.kawalki = 3;
    z.odstepMs = 40;
    BladUrzadzenia.IdBledu() = "stare";
    EXPECT_EQ(Wymiana(odp, z), 0);
    EXPECT_EQ(BladUrzadzenia.OdpowiedzUrzadzenia(), odp);
    EXPECT_EQ(BladUrzadzenia.KodBledu(), "0");
    EXPECT_EQ(BladUrzadzenia.IdBledu(), "");
    EXPECT_TRUE(OdpowiedzNadeszla());
}

TEST_F(RegisterReader, EndPairSplitAcrossReads) {
    const std::string odp = ESC + "R00" + "1\xFE" + KONIEC;
    sim::Zachowanie z;
    z.kawalki = static_cast<int>(odp.size());  // one byte at a time
    z.odstepMs = 15;
    EXPECT_EQ(Wymiana(odp, z), 0);
    EXPECT_EQ(BladUrzadzenia.OdpowiedzUrzadzenia(), odp);
}

TEST_F(RegisterReader, MalformedCodesAndSilenceAreNoAnswer) {
    Cisza();  // none of these is an answer, however late it comes
    sim::Zachowanie cisza;
    cisza.cisza = true;
    const std::pair<std::string, sim::Zachowanie> przypadki[] = {
        {ESC + "R#Z01x7" + KONIEC, {}},
        {ESC + "R#Z01" + KONIEC, {}},
        {ESC + "R#Z" + KONIEC, {}},
        {ESC + "R00bez konca", {}},
        {"x", cisza},
    };
    for (const auto& [odp, z] : przypadki) {
        BladUrzadzenia.OdpowiedzUrzadzenia() = "poprzednia";
        BladUrzadzenia.KodBledu() = "5";
        EXPECT_EQ(Wymiana(odp, z), 2);
        EXPECT_EQ(BladUrzadzenia.OdpowiedzUrzadzenia(), "poprzednia");
        EXPECT_EQ(BladUrzadzenia.KodBledu(), "5");
        EXPECT_FALSE(OdpowiedzNadeszla());
    }
    EXPECT_EQ(rejestrator.Zajety(), 0);
}

TEST_F(RegisterReader, LimitIsLongerForTheFareRegister) {
    kv::UstawSkaleTerminow(0.01);  // 500 polls: 78 ms; 6000 polls: 936 ms
    sim::Zachowanie cisza;
    cisza.cisza = true;
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Wymiana("x", cisza), 2);
    const auto krotko = MsOd(start);
    ModelKasy.TypKasy = 4;
    start = std::chrono::steady_clock::now();
    EXPECT_EQ(Wymiana("x", cisza), 2);
    EXPECT_GE(MsOd(start), 900);
    EXPECT_LT(krotko, 900);
}

// A stop asked of a database worker ends its wait for the register: silence within a moment, not
// after the 5 minutes of the record commands; an answer already on its way is still taken. On the
// window thread a stop flag left set ends no wait.
TEST_F(RegisterReader, AStopEndsAWorkersWaitNotTheWindowThreads) {
    struct Przypadek {
        const char* nazwa;
        bool watekPracy;
        sim::Zachowanie z;
        int wynik;
    };
    sim::Zachowanie cisza;
    cisza.cisza = true;
    sim::Zachowanie wDrodze;
    wDrodze.opoznienieMs = 30;
    sim::Zachowanie pozno;
    pozno.opoznienieMs = 300;
    const Przypadek przypadki[] = {
        {"worker, silent register", true, cisza, 2},
        {"worker, answer on its way", true, wDrodze, 0},
        {"window thread, late answer", false, pozno, 0},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        PortKomunikacyjny.WezZalegla();  // each case on a link that owes no earlier answer
        // Worker waits have the program's real bound; the window thread's 600 ms here.
        kv::UstawTerminyKlas(p.watekPracy ? 0 : 600);
        UstawOdpowiedz(ESC + "R00" + "1\xFE" + KONIEC, p.z);
        PrzerwijOperacje.store(false);
        int wynik = -1;
        long long ms = 0;
        auto czekaj = [&] {
            if (p.watekPracy) OznaczWatekPracy();
            ASSERT_EQ(WyslijDoKasy("$c"), kWyslano);
            if (!p.watekPracy) PrzerwijOperacje.store(true);  // as a stop button leaves it
            const auto start = std::chrono::steady_clock::now();
            wynik = OdbierzOdpowiedzKasy(0);
            ms = MsOd(start);
        };
        if (p.watekPracy) {
            std::thread w(czekaj);
            PrzerwijOperacje.store(true);
            w.join();
        } else {
            czekaj();
        }
        EXPECT_EQ(wynik, p.wynik);
        EXPECT_LT(ms, 30000);
        EXPECT_TRUE(PrzerwijOperacje.load());  // left for the worker's own stop test
        PrzerwijOperacje.store(false);
    }
    kv::UstawTerminyKlas(0);
}

}  // namespace
