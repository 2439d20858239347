// Cutting answers into fields, sending byte by byte, and the reader over the simulator.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include "core/device_wait.h"
#include "korvan/exchange.h"
#include "korvan/records.h"
#include "korvan_fixture.h"

namespace {

// The bytes start after STX. n is the number of fields the PolaDf holds. doKrzyzyka tells whether
// cutting reached the "#" item.
struct PrzypadekCiecia {
    const char* nazwa;
    std::string bajty;
    std::size_t n;
    PolaDf pola;
    bool doKrzyzyka;
};

// Field 0 is the command word. Each later field is an item's value with its two-letter prefix
// removed, and the "@" token is skipped. A "?" code stays whole, as in "?33", and for ERR the cm
// and fd values follow it. Only an item's first character decides its kind, so "@", "?" and "#"
// inside a value are kept, and the item "ab?" gives "?". Items past n are dropped. Without "#" the
// fields are filled as far as the bytes go and doKrzyzyka is false.
TEST(DfTnijOdpowiedz, TableOfAnswers) {
    const PrzypadekCiecia przypadki[] = {
        {"echo only", "dailyrep\t@5\t#ABCD\x03", 4, {"dailyrep", "", "", ""}, true},
        {"items", "sid\t@3\tnmKRATO\tvr2.03\t#ABCD\x03", 4, {"sid", "KRATO", "2.03", ""}, true},
        {"command error", "scomm\t?33\t#ABCD\x03", 4, {"scomm", "?33", "", ""}, true},
        {"frame error", "ERR\t?5\tcmscomm\tfdna\t#ABCD\x03", 4, {"ERR", "?5", "scomm", "na"}, true},
        {"value with @ ? #", "hdrget\t@1\ttxjan@firma.pl ?#x\tab?\t#ABCD\x03", 4,
         {"hdrget", "jan@firma.pl ?#x", "?", ""}, true},
        {"more fields than n", "x\taa1\tbb2\tcc3\tdd4\t#0000\x03", 3, {"x", "1", "2"}, true},
        {"cut before #", "stot\t@1\tsm0\tfa12", 4, {"stot", "0", "", ""}, false},
        {"cut inside the token", "stot\t@1", 4, {"stot", "", "", ""}, false},
        {"garbage", "\x7f\x55zz", 4, {"", "", "", ""}, false},
        {"empty value", "x\taa\t\t#0000\x03", 4, {"x", "", "", ""}, true},
    };
    for (const auto& p : przypadki) {
        // The PolaDf is sized to n before the call; the cut fills no more fields than that.
        PolaDf pola(p.n);
        const CiecieDf c = DfTnijOdpowiedz(p.bajty, pola);
        EXPECT_EQ(pola, p.pola) << p.nazwa;
        EXPECT_EQ(c.doKrzyzyka, p.doKrzyzyka) << p.nazwa;
    }
}

TEST(DfTnijOdpowiedz, KeepsItemsWithTheirCodes) {
    PolaDf pola(4);
    // pozycje keeps the items with their prefixes but leaves out the "@7" token and the "#" item,
    // so liczbaPol is 3.
    const CiecieDf c = DfTnijOdpowiedz("ERR\t@7\t?2\tfdna\t#ABCD\x03", pola);
    EXPECT_EQ(c.pozycje, (std::vector<std::string>{"ERR", "?2", "fdna"}));
    EXPECT_EQ(c.liczbaPol, 3u);
}

TEST(DfParseAnswerFile, CutsAStoredFrameWithItsStx) {
    KatalogTymczasowy kat;
    const std::string sciezka = kat.Sciezka() + "/stawki.txt";
    {
        // The stored frame begins with STX, and its token stands after the items rather than after
        // the command word.
        std::ofstream f(sciezka, std::ios::binary);
        f << "\x02vatset\tva23,00\tvb08,00\tvc05,00\tvd00,00\tve100,00\tvf101,00\tvg101,00\t@12\t#1234\x03";
    }
    PolaDf pola(8);
    // The file path goes in through field 0, which the cut then overwrites. Field 0 keeps the STX
    // byte, "\x02vatset", and the "@12" token is skipped. A missing file returns nullptr.
    pola[0] = sciezka;
    ASSERT_NE(DfParseAnswerFile(pola), nullptr);
    EXPECT_EQ(pola, (PolaDf{"\x02vatset", "23,00", "08,00", "05,00", "00,00", "100,00", "101,00", "101,00"}));
    PolaDf brak(8);
    brak[0] = kat.Sciezka() + "/nie-ma.txt";
    EXPECT_EQ(DfParseAnswerFile(brak), nullptr);
}

using Wymiana = KorvanNaSymulatorze;

TEST_F(Wymiana, SendsTheFrameByteByByteAndCutsTheAnswer) {
    // Over the simulator, the built frame carries token "@0" and its CRC, exactly one frame is
    // counted, and no message is left behind.
    const OdpowiedzDf o = DfWymiana("sid", "", 4, false);
    ASSERT_TRUE(o.Odpowiedziala());
    EXPECT_EQ(o.pola, (PolaDf{"sid", "KRATO DF FV", "2.03", "1.10"}));
    const auto z = Zapytania();
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(z[0].ramka, "\x02sid\t@0\t#A1A5\x03");
    EXPECT_EQ(LicznikRamek, 1);
    EXPECT_EQ(komunikaty.Zajety(), 0);
    EXPECT_TRUE(komunikaty.Komunikaty().empty());
}

TEST_F(Wymiana, AnswerWithoutItemsIsNoerr) {
    // A "dailyrep" answer holding only its echo counts as NOERR success. "sprn" answers with
    // items, so NOERR does not hold for it.
    Persona([](sim::PersonaKorvan& p) { p.Dodaj("dailyrep", [](auto&, auto&, auto&) {}); });
    EXPECT_TRUE(DfWymianaNoerr("dailyrep", ""));
    // With items the NOERR rule does not hold.
    EXPECT_FALSE(DfWymianaNoerr("sprn", ""));
    EXPECT_TRUE(komunikaty.Komunikaty().empty());
}

TEST_F(Wymiana, CommandErrorIsShownWithItsText) {
    Persona([](sim::PersonaKorvan& p) { p.bledyPolecen["scomm"] = 2035; });
    // A command error leaves wynik false and no answer, and is told once, with the message
    // carrying the code and the remedy for 2035.
    const OdpowiedzDf o = DfWymiana("scomm", "", 6, false);
    EXPECT_FALSE(o.wynik);
    EXPECT_FALSE(o.Odpowiedziala());
    const auto k = komunikaty.Komunikaty();
    ASSERT_EQ(k.size(), 1u);
    EXPECT_EQ(k[0].komunikat, "Błąd (kod błędu: 2035)"_w);
    EXPECT_EQ(k[0].sposob, "Niezerowe totalizery."_w);
}

// A command error whose first word is not the command sent ("other\t?3" to "sid") is still this
// command's error, told as such, not dropped as another command's late answer (which would end
// in silence after the bound).
TEST_F(Wymiana, CommandErrorNamingAnotherCommandIsThisCommandsError) {
    Cisza();  // an answer not taken for this command's would end by this bound
    Persona([](sim::PersonaKorvan& p) {
        p.Dodaj("sid", [](auto&, sim::OdpowiedzKorvan& o, auto&) { o.surowa = "\x02other\t?3\t#0000\x03"; });
    });
    const OdpowiedzDf o = DfWymiana("sid", "", 4, false);
    // Odmowa, not silence: the error was taken as this command's refusal as soon as it came.
    EXPECT_EQ(o.wymiana, kv::WynikWymiany::Odmowa);
    const auto k = komunikaty.Komunikaty();
    ASSERT_EQ(k.size(), 1u);
    EXPECT_EQ(k[0].komunikat, "Błąd (kod błędu: 3)"_w);
}

// The message lists "polecenie" and "pole" only for the items the frame error carried, separated
// by ",\t" when both are present. The remedy for code 5 is the same in every case.
TEST_F(Wymiana, FrameErrorsAreLabelledByTheirOwnItems) {
    struct P {
        std::string cm, fd, komunikat;
    };
    const P przypadki[] = {
        {"scomm", "", "Błąd ramki (kod błędu: #5)\r\npolecenie: scomm"_w},
        {"scomm", "na", "Błąd ramki (kod błędu: #5)\r\npolecenie: scomm,\tpole: na"_w},
        {"", "na", "Błąd ramki (kod błędu: #5)\r\npole: na"_w},
        {"", "", "Błąd ramki (kod błędu: #5)"_w},
    };
    for (const P& p : przypadki) {
        // Messages are cleared per case, so each case must produce exactly one.
        komunikaty.Czysc();
        Persona([&](sim::PersonaKorvan& k) { k.bladRamki = sim::PersonaKorvan::BladRamki{5, p.cm, p.fd}; });
        EXPECT_FALSE(DfWymianaNoerr("scomm", ""));
        const auto k = komunikaty.Komunikaty();
        ASSERT_EQ(k.size(), 1u);
        EXPECT_EQ(k[0].komunikat, p.komunikat);
        EXPECT_EQ(k[0].sposob, "Zła suma kontrolna."_w);
    }
}

TEST_F(Wymiana, LongChunkedAnswerIsGatheredUntilEtx) {
    // A long header value, sent in pieces with pauses that together exceed the old fixed sleep.
    const std::string dlugi(1500, 'x');
    Persona([&](sim::PersonaKorvan& p) {
        p.Dodaj("hdrget", [dlugi](auto&, sim::OdpowiedzKorvan& o, auto&) { o.pozycje = {{"tx", dlugi}}; });
    });
    sim::Zachowanie z;
    // Eight pieces 120 ms apart: the reader must keep gathering until ETX instead of stopping
    // after a fixed time.
    z.kawalki = 8;
    z.odstepMs = 120;
    peer.UstawZachowanie(z);
    const OdpowiedzDf o = DfWymiana("hdrget", "", 4, false);
    ASSERT_TRUE(o.Odpowiedziala());
    EXPECT_EQ(o.pola[1], dlugi);
}

TEST_F(Wymiana, GarbageBeforeTheFrameIsSkipped) {
    sim::Zachowanie z;
    // The noise before the frame includes an ETX, which must not end the read before the real
    // frame arrives.
    z.smieciPrzed = "\x55\x03\xff";
    peer.UstawZachowanie(z);
    const OdpowiedzDf o = DfWymiana("sid", "", 4, false);
    ASSERT_TRUE(o.Odpowiedziala());
    EXPECT_EQ(o.pola[1], "KRATO DF FV");
}

TEST_F(Wymiana, GarbageCutOrForeignAnswersAreNoAnswer) {
    struct P {
        const char* nazwa;
        std::string odpowiedz;
    };
    // Each answer is dropped without a message: noise, a frame with no tab, a cut frame, another
    // command's plain answer, and an empty command word. This differs from a command error naming
    // another command, which is taken as this command's error.
    const P przypadki[] = {
        {"noise", "\x55\xAA\x10zzz"},
        {"no tab", "\x02garbage\x03"},
        {"cut", "\x02" "dailyrep\t@0\t"},
        {"other command", "\x02sprn\t#0000\x03"},
        {"empty word", "\x02\t#0000\x03"},
    };
    Cisza();
    for (const P& p : przypadki) {
        Persona([&](sim::PersonaKorvan& k) {
            k.Dodaj("dailyrep", [&](auto&, sim::OdpowiedzKorvan& o, auto&) { o.surowa = p.odpowiedz; });
        });
        EXPECT_FALSE(DfWymianaNoerr("dailyrep", "")) << p.nazwa;
    }
    EXPECT_TRUE(komunikaty.Komunikaty().empty());
}

TEST_F(Wymiana, SilenceEndsWithinTheBound) {
    Cisza();
    Persona([](sim::PersonaKorvan& p) { p.milczace.insert("stot"); });
    // The frame was sent but nothing came back: wyslano is true, there is no answer, and nothing
    // stays reported by Zajety.
    const OdpowiedzDf o = DfWymiana("stot", "", 28, false);
    EXPECT_TRUE(o.wyslano);
    EXPECT_FALSE(o.Odpowiedziala());
    EXPECT_EQ(komunikaty.Zajety(), 0);
}

TEST_F(Wymiana, FrameThatCannotBeSentIsRefusedWithAMessage) {
    // The parameters hold a NUL byte, so the frame is refused before anything goes out. No frame
    // is counted, one message is recorded and the simulator logs no query.
    const OdpowiedzDf o = DfWymiana("hdrset", std::string("txA\0B\t", 6), 4, false);
    EXPECT_FALSE(o.wyslano);
    EXPECT_EQ(LicznikRamek, 0);
    EXPECT_EQ(komunikaty.Komunikaty().size(), 1u);
    EXPECT_TRUE(Zapytania().empty());
}

TEST_F(Wymiana, ClosedLinkSendsNothingAndSaysNothing) {
    // With the port closed nothing is sent and nothing is said; the caller sees only wyslano
    // false.
    PortKomunikacyjny.Close();
    const OdpowiedzDf o = DfWymiana("sid", "", 4, true);
    EXPECT_FALSE(o.wyslano);
    EXPECT_FALSE(o.Odpowiedziala());
    EXPECT_TRUE(komunikaty.Komunikaty().empty());
}

// A printer that holds the line with XOFF until nothing more can be written: the frame that
// cannot go out is told as a printer that does not answer, and the commands after it go nowhere.
TEST_F(Wymiana, FrameTheLinkCannotWriteIsToldAsSilence) {
    // Scaled deadlines keep the write and read waits short for this test.
    kv::UstawSkaleTerminow(0.02);
    // The peer sends XOFF, and the loop waits in 10 ms steps, up to 200 of them, until the peer
    // has sent it.
    peer.WyslijPo("\x13");
    for (int i = 0; i < 200 && !peer.WszystkoWyslane(); ++i) PortKomunikacyjny.Urzadzenie().CzekajNaDane(10);
    ASSERT_TRUE(peer.WszystkoWyslane());
    const std::string zapas(2000, ' ');
    int zapis = 0;
    // Writes of 2000 bytes continue, up to 64 times, until Write reports failure; the line is then
    // full.
    for (int i = 0; i < 64 && zapis == 0; ++i) zapis = PortKomunikacyjny.Write(2000, zapas.data());
    ASSERT_NE(zapis, 0);
    // While this device action lasts, the first unwritable frame ends the action. The second
    // command is then not sent, and silence is told only once.
    kv::AkcjaUrzadzenia akcja;
    EXPECT_FALSE(DfWymiana("sid", "", 4, true).wyslano);
    EXPECT_TRUE(kv::AkcjaZakonczona());
    EXPECT_FALSE(DfWymiana("scomm", "", 6, true).wyslano);
    const auto k = komunikaty.Komunikaty();
    ASSERT_EQ(k.size(), 1u);
    EXPECT_EQ(k[0].komunikat, kv::kKomunikatCisza);
}

TEST_F(Wymiana, SimulatorAnswersBadCrcWithFrameError5) {
    // The "#0000" CRC is wrong for this frame, so the simulator answers with frame error 5.
    // DfReadAnswer returns nullptr, and the message names the command taken from cm.
    std::string ramka = "\x02sid\t@0\t#0000\x03";
    ASSERT_EQ(DfSendFrame(0, ramka, static_cast<std::int32_t>(ramka.size())), 0);
    PolaDf pola;
    EXPECT_EQ(DfReadAnswer(pola, 4, 0, "sid"), nullptr);  // the normal wait: this is about the CRC
    const auto k = komunikaty.Komunikaty();
    ASSERT_EQ(k.size(), 1u);
    EXPECT_EQ(k[0].komunikat, "Błąd ramki (kod błędu: #5)\r\npolecenie: sid"_w);
}

// The answer to an immediate command names it as sent ("!sprn") or by its plain word ("sprn"):
// either is its answer, not a late one of another command; so is a command error in either
// form, told once.
TEST_F(Wymiana, ImmediateCommandIsAnsweredInEitherForm) {
    struct P {
        const char* nazwa;
        bool bezWykrzyknika;
        int blad;  // 0: the answer items
    };
    const P przypadki[] = {
        {"as sent", false, 0}, {"plain word", true, 0}, {"error, as sent", false, 33}, {"error, plain word", true, 33}};
    Cisza();  // an answer not taken for this command's would end by this bound
    for (const P& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        komunikaty.Czysc();
        Persona([&](sim::PersonaKorvan& k) {
            k.echoBezWykrzyknika = p.bezWykrzyknika;
            // Erasing before setting keeps an earlier case's error code from carrying over into a
            // case that expects the answer items.
            k.bledyPolecen.erase("sprn");
            if (p.blad) k.bledyPolecen["sprn"] = p.blad;
        });
        const OdpowiedzDf o = DfWymiana("!sprn", "", 4, false);
        // The frame always goes out with "!"; only the echo form varies between cases.
        EXPECT_EQ(Zapytania().back().komenda, "!sprn");
        if (p.blad == 0) {
            EXPECT_EQ(o.wymiana, kv::WynikWymiany::Odpowiedz);
            ASSERT_TRUE(o.Odpowiedziala());
            // Field 0 is the echo as the printer gave it, so the plain form shows as "sprn".
            EXPECT_EQ(o.pola[0], p.bezWykrzyknika ? "sprn" : "!sprn");
            EXPECT_EQ(o.pola[1], "0");
            EXPECT_TRUE(komunikaty.Komunikaty().empty());
        } else {
            EXPECT_EQ(o.wymiana, kv::WynikWymiany::Odmowa);
            const auto k = komunikaty.Komunikaty();
            ASSERT_EQ(k.size(), 1u);
            EXPECT_EQ(k[0].komunikat, "Błąd (kod błędu: 33)"_w);
        }
    }
}

TEST_F(Wymiana, PersonaIgnoresVelmiraAndCashRegisterProbes) {
    Cisza();
    // DLE status probe and a cash-register clock query frame.
    ASSERT_EQ(PortKomunikacyjny.Write(1, "\x10"), 0);
    const std::string kasa = "\x1bR$c12\x1b\\";
    ASSERT_EQ(PortKomunikacyjny.Write(static_cast<unsigned>(kasa.size()), kasa.data()), 0);
    unsigned char b = 0;
    EXPECT_NE(PortKomunikacyjny.ReadByteTimed(kv::Termin(50000), &b), 0);
    EXPECT_TRUE(Zapytania().empty());
    // The scale is restored before the normal exchange, so that exchange runs with full deadlines.
    kv::UstawSkaleTerminow(1.0);
    // And it still answers a frame afterwards.
    EXPECT_TRUE(DfWymiana("sid", "", 4, false).Odpowiedziala());
}

}  // namespace

namespace {

using WymianaDalej = KorvanNaSymulatorze;

TEST_F(WymianaDalej, AnswerLongerThanTheBufferIsNoAnswer) {
    // A 3000-byte value is longer than the reader's buffer, so the answer counts as none, with no
    // message. The rest is drained, so the next "sid" exchange is clean.
    const std::string dlugi(3000, 'y');
    Persona([&](sim::PersonaKorvan& p) {
        p.Dodaj("hdrget", [dlugi](auto&, sim::OdpowiedzKorvan& o, auto&) { o.pozycje = {{"tx", dlugi}}; });
    });
    const OdpowiedzDf o = DfWymiana("hdrget", "", 4, false);
    EXPECT_FALSE(o.Odpowiedziala());
    EXPECT_TRUE(komunikaty.Komunikaty().empty());
    // The rest of the long answer was emptied out: the next exchange is clean.
    EXPECT_TRUE(DfWymiana("sid", "", 4, false).Odpowiedziala());
}

TEST_F(WymianaDalej, StrayByteLongBeforeTheAnswerDoesNotCutTheWait) {
    // One noise byte at once, the frame a second later (a printer busy printing).
    Persona([](sim::PersonaKorvan& p) {
        // cisza stops the persona's own answer, so the only bytes are the two sent by peer: one
        // noise byte at once and the frame 1000 ms later.
        p.Dodaj("dailyrep", [](auto&, sim::OdpowiedzKorvan& o, auto&) { o.cisza = true; });
    });
    peer.WyslijPo("\x7f", 0);
    peer.WyslijPo("\x02" "dailyrep\t@0\t#" + sim::PersonaKorvan::Crc("dailyrep\t@0\t") + "\x03", 1000);
    std::string ramka;
    std::int32_t n = 0;
    // The frame is built with token 0 and its length is written to n; DfSendFrame sends it and
    // DfReadAnswer waits for "dailyrep".
    ASSERT_TRUE(DfMakeFrame("dailyrep", "", DfToken("0"), n, ramka));
    ASSERT_EQ(DfSendFrame(0, ramka, n), 0);
    PolaDf pola;
    ASSERT_NE(DfReadAnswer(pola, 4, 0, "dailyrep"), nullptr);
    // An echo-only answer is reported as "NOERR" in field 0.
    EXPECT_EQ(pola[0], "NOERR");
}

TEST_F(WymianaDalej, QuickQueryGivesUpSoonOnASilentPrinter) {
    Persona([](sim::PersonaKorvan& p) { p.milczace.insert("sid"); });
    const auto start = std::chrono::steady_clock::now();
    // With the last argument true, a silent "sid" gives up in under 3 s.
    EXPECT_FALSE(DfWymiana("sid", "", 4, true).Odpowiedziala());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
}

TEST_F(WymianaDalej, SimulatorServesTheDeviceObjectsFramesWithoutToken) {
    // The frame is built without a token. The answer is STX, the items, "#", the CRC over the text
    // between STX and "#", then ETX. The simulator logs the query as having no token.
    const std::string ramka = DfMakeFrameBezTokenu("sid", "");
    ASSERT_EQ(PortKomunikacyjny.Write(static_cast<unsigned>(ramka.size()), ramka.data()), 0);
    const std::string odpowiedz = PortKomunikacyjny.ReadAnswer();
    const std::string objete = "sid\tnmKRATO DF FV\tvr2.03\tpv1.10\t";
    EXPECT_EQ(odpowiedz, "\x02" + objete + "#" + DfCrc16(objete) + "\x03");
    const auto z = Zapytania();
    ASSERT_EQ(z.size(), 1u);
    EXPECT_FALSE(z[0].zTokenem);
}

}  // namespace
