// Both answer readers over the pseudo-terminal: error answers, data, pieces, silence, garbage.
#include <gtest/gtest.h>

#include <thread>

#include "core/cp1250.h"
#include "core/records.h"
#include "velmira/answer_readers.h"
#include "velmira/frame.h"
#include "velmira_fixture.h"

namespace {

// Every device frame in these tests starts with ESC and ends with KONIEC, an ESC followed by a
// backslash.
const std::string ESC = "\x1B";
const std::string KONIEC = "\x1B\\";

class PrinterReader : public VelmiraTest {
protected:
    // One printer exchange: the simulated device is set to give odpowiedz with behaviour z, the
    // command "#v" is sent, and the printer reader's result is returned, with krotkie passed
    // straight to it.
    int Wymiana(const std::string& odpowiedz, sim::Zachowanie z = {}, std::uint8_t krotkie = 1) {
        UstawOdpowiedz(odpowiedz, z);
        EXPECT_EQ(WyslijDoDrukarki("#v"), kWyslano);
        return OdbierzOdpowiedzDrukarki(krotkie);
    }
    // Fills the error fields with values no reader writes, so OczekujPoprzednie can show that an
    // exchange left them untouched and counted no answer.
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
    // A printer error frame with code 1 and id 04: the reader returns 1, fills code and id, looks
    // up the description and keeps the whole frame as the device's answer.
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
    // A data frame followed by a closing frame with code 0 is success whether it comes whole or in
    // 2 or 7 pieces 40 ms apart: the answer field holds only the data frame, while code and id
    // come from the closing frame.
    for (int kawalki : {1, 2, 7}) {
        sim::Zachowanie z;
        z.kawalki = kawalki;
        z.odstepMs = 40;
        // Set before each run so the empty check below shows that the reader clears an old
        // description.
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
    // Bytes before the first frame must not end up in the answer field.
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
    // The 5 s bound shows that the reader gives up on a silent device rather than waiting on; it
    // returns 0 and leaves the fields and the answer flag as they were.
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
    // A data frame alone is not a complete printer answer: the reader returns 0 without taking it,
    // just as for silence.
    EXPECT_EQ(Wymiana(ESC + "P1#vX/1.0/00" + KONIEC), 0);
    OczekujPoprzednie();
}

TEST_F(PrinterReader, LongWaitEndsWhenTheAnswerIsComplete) {
    sim::Zachowanie z;
    z.opoznienieMs = 150;
    const auto start = std::chrono::steady_clock::now();
    // The device answers 150 ms late with krotkie 0, and the reader still returns once the closing
    // frame is in, well under 5 s.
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
    // Each of these frames is rejected: the reader returns 0 and leaves every field as set just
    // before.
    for (const auto& p : przypadki) {
        UstawPoprzednie();
        EXPECT_EQ(Wymiana(p), 0);
        OczekujPoprzednie();
    }
}

TEST(PrinterSplit, FieldsByPositionAndSeparators) {
    const std::string odp = "\x1BP1#vModel/4.01/AB\x1B\\";
    // Position 6 counts from 1, so reading starts at the 'M' just after "#v"; with 2 fields asked,
    // "AB" is left out. The second call splits on both ';' and '/' and pads the 5 fields found to
    // the 7 asked with empty strings; the closing ESC and backslash never become part of a field.
    auto s = PodzielOdpowiedzDrukarki(odp, 6, '/', 0, 2);
    EXPECT_EQ(s, (std::vector<std::string>{"Model", "4.01"}));
    s = PodzielOdpowiedzDrukarki("\x1BP1#s1;2;3/4/CC\x1B\\", 6, ';', '/', 7);
    EXPECT_EQ(s, (std::vector<std::string>{"1", "2", "3", "4", "CC", "", ""}));
}

// Line noise before an answer (a stray ESC, a cut frame start, the tail of an earlier frame) is
// not part of it: each reader gives, with one or several stray bytes before the answer, what it
// gives without them.
class StrayBytes : public VelmiraTest {
protected:
    // What a reader made of an answer.
    struct Odczyt {
        int wynik;
        std::string odpowiedz, kod, id, surowa;
        bool nadeszla;
        bool operator==(const Odczyt&) const = default;
        // Lets gtest print both readings when a comparison of two Odczyt values fails.
        friend void PrintTo(const Odczyt& o, std::ostream* os) {
            *os << o.wynik << " " << ::testing::PrintToString(o.odpowiedz) << " kod " << o.kod << " id " << o.id
                << " surowa " << ::testing::PrintToString(o.surowa) << (o.nadeszla ? " nadeszla" : "");
        }
    };
    // Drukarka and Kasa are the two answer readers; Surowy reads raw bytes until a backslash has
    // been seen.
    enum class Czytnik { Drukarka, Kasa, Surowy };
    // Clears the error fields first, so every reading starts from the same state and two readings
    // can be compared whole; the noise is placed before the answer through smieciPrzed.
    Odczyt Czytaj(Czytnik c, const std::string& odpowiedz, const std::string& szum) {
        BladUrzadzenia.Wyczysc();
        UstawOdpowiedz(odpowiedz, {.smieciPrzed = szum});
        Odczyt o{};
        switch (c) {
            case Czytnik::Drukarka:
                EXPECT_EQ(WyslijDoDrukarki("#v"), kWyslano);
                o.wynik = OdbierzOdpowiedzDrukarki(1);
                break;
            case Czytnik::Kasa:
                EXPECT_EQ(WyslijDoKasy("$r0\xFE" "2\t"), kWyslano);
                o.wynik = OdbierzOdpowiedzKasy(1);
                break;
            case Czytnik::Surowy:
                EXPECT_EQ(WyslijDoDrukarki("3#e"), kWyslano);
                // The raw read ends as soon as the text received holds a backslash, with 5000 as
                // its limit.
                o.surowa = OdbierzSurowaOdpowiedz(5000, [](const std::string& t) { return t.find('\\') != std::string::npos; });
                break;
        }
        o.odpowiedz = BladUrzadzenia.OdpowiedzUrzadzenia();
        o.kod = BladUrzadzenia.KodBledu();
        o.id = BladUrzadzenia.IdBledu();
        o.nadeszla = c != Czytnik::Surowy && OdpowiedzNadeszla();  // a raw read is no reader's exchange
        return o;
    }
};

TEST_F(StrayBytes, BeforeARecordOrAnErrorAnswerChangeNothing) {
    struct Przypadek {
        const char* nazwa;
        Czytnik czytnik;
        std::string odpowiedz;
        Odczyt oczekiwany;  // without noise; the raw read leaves the fields alone
    };
    const std::string dane = ESC + "P1#vX/1.0/00" + KONIEC;
    const std::string rekord = ESC + "R$rSkrzynka\n1250\t0\t0\t" "C4" + KONIEC;
    const std::string brakRekordu = ESC + "R#Z015" + KONIEC;
    const std::string kod3e = ESC + "P3#e" + KONIEC;
    // After "#Z", a register error frame gives two characters of id and then the code: "#Z015"
    // yields id 01 and code 5, just as "#Z0170" below yields id 01 and code 70.
    const Przypadek przypadki[] = {
        {"printer data", Czytnik::Drukarka, dane + ESC + "P0#Z12" + KONIEC, {0, dane, "0", "12", "", true}},
        {"printer error", Czytnik::Drukarka, ESC + "P1#Z04" + KONIEC, {1, ESC + "P1#Z04" + KONIEC, "1", "04", "", true}},
        {"register record", Czytnik::Kasa, rekord, {0, rekord, "0", "", "", true}},
        {"register refusal", Czytnik::Kasa, brakRekordu, {1, brakRekordu, "5", "01", "", true}},
        {"raw frame", Czytnik::Surowy, kod3e, {0, "", "", "", kod3e, false}},
    };
    const char* szumy[] = {
        "\x1B",                   // one stray ESC
        "q\x1B\xFF\x1B\x1B",       // several, ESC among them
        "\x1B\\",                 // the end of an earlier frame
        "\x1BR0\x1B\x1BP",          // frame starts cut short
    };
    // Each case is first read without noise and checked against its table entry, then read again
    // after every noise and compared with that clean reading, so a failure names the noise that
    // changed it.
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        const Odczyt czysty = Czytaj(p.czytnik, p.odpowiedz, "");
        EXPECT_EQ(czysty, p.oczekiwany);
        for (const char* szum : szumy) {
            SCOPED_TRACE(::testing::PrintToString(std::string(szum)));
            EXPECT_EQ(Czytaj(p.czytnik, p.odpowiedz, szum), czysty);
        }
    }
}

class RegisterReader : public VelmiraTest {
protected:
    // One register exchange: sets the device's answer and behaviour, sends "$c" and returns the
    // register reader's result for argument 1.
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
    // Code 0 in an error frame ("#Z010": id 01, code 0) counts as success, with result 0 and no
    // description.
    EXPECT_EQ(Wymiana(ESC + "R#Z010" + KONIEC), 0);
    EXPECT_EQ(BladUrzadzenia.KodBledu(), "0");
    EXPECT_EQ(BladUrzadzenia.OpisyBleduRazem(), "");
}

TEST_F(RegisterReader, DataAnswerIsKeptWholeAndABackslashInsideDoesNotEndIt) {
    // The register data answer arrives in three pieces and holds a backslash with no ESC before
    // it; the reader keeps it whole, sets the code to "0" and clears the old id.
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
    // With one byte per read, 15 ms apart, the closing ESC and backslash arrive in separate reads,
    // and the reader must join them to see the end.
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
    // Every malformed frame and the silent case returns 2, unlike the printer reader's 0, and
    // leaves the answer and code fields as set just before.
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
    // With TypKasy 4 the same silent wait has to last at least 900 ms, while the default limit
    // ended under 900 ms.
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
    // Each case gives whether the wait runs on a worker, how the device answers, and the result
    // that is expected.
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
        // Cleared so that the stop takes effect only where each case sets it.
        PrzerwijOperacje.store(false);
        int wynik = -1;
        long long ms = 0;
        auto czekaj = [&] {
            // Marks this thread as a worker, so the reader treats a stop as ending its wait.
            if (p.watekPracy) OznaczWatekPracy();
            ASSERT_EQ(WyslijDoKasy("$c"), kWyslano);
            if (!p.watekPracy) PrzerwijOperacje.store(true);  // as a stop button leaves it
            const auto start = std::chrono::steady_clock::now();
            wynik = OdbierzOdpowiedzKasy(0);
            ms = MsOd(start);
        };
        // The worker is started and the stop is set at once from this thread, so it lands before
        // or during the wait; the silent register must give 2 well within 30 s, and the answer 30
        // ms away is still taken.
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
        // Cleared so that the next case starts without a stop.
        PrzerwijOperacje.store(false);
    }
    // Puts back the program's real bound for the tests that follow.
    kv::UstawTerminyKlas(0);
}

}  // namespace
