// The device-wait core on its own: a wait that must not run (another thread waits on the link, the
// action has ended), a closed link that is no silence, the drain of an answer still owed, Escape
// for a worker's run off the window thread, and a line that goes away.
#include "core/device_wait.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "core/deadlines.h"
#include "core/port.h"
#include "core/records.h"
#include "sim/pty_peer.h"
#include "support/bounded_wait.h"
#include "support/escape_layer.h"
#include "support/hang_up.h"
#include "support/recorder.h"
#include "support/temp_dir.h"
#include "support/test_thread.h"

namespace {

using Zegar = std::chrono::steady_clock;

class RdzenCzekania : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(lacze.Open(0, peer.Sciezka().c_str(), 9600), 0); }
    void TearDown() override {
        kv::UstawSkaleTerminow(1.0);
        kv::UstawTerminyKlas(0);
    }
    // An owed answer ends at its "\\".
    static bool DoKonca(const std::string& t) { return t.find('\\') != std::string::npos; }
    // Bytes queued on the link for the program.
    int WKolejce() { return lacze.Urzadzenie().WInkolejce(); }
    bool CzekajNaKolejke(int ile) {
        for (int i = 0; i < 2000 && WKolejce() < ile; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return WKolejce() >= ile;
    }

    KatalogTymczasowy dane;
    RejestratorPowiadomien komunikaty;
    sim::PtyPeer peer;  // nobody answers: only what a test sends comes
    Port lacze;
};

// While another thread waits on the link, a wait here would take that wait's bytes and a send
// would write into its exchange: neither runs, and both go on once that wait is over.
TEST_F(RdzenCzekania, NothingRunsOnTheLinkWhileAnotherThreadWaitsOnIt) {
    std::atomic<bool> czeka{false}, zwolnij{false};
    testy::Watek inny(
        [&] {
            kv::CzekanieNaUrzadzenie czekanie(60000, kv::OdPoczatku, lacze);
            czeka = !czekanie.Pominiete();
            testy::CzekajBezOkien([&] { return zwolnij.load(); }, "the other thread's release");
        },
        [&] { zwolnij = true; });
    ASSERT_TRUE(testy::CzekajBezOkien([&] { return czeka.load(); }, "the other thread's wait"));
    EXPECT_TRUE(kv::CzekanieTrwa());
    EXPECT_FALSE(kv::MoznaWyslac());
    {
        kv::CzekanieNaUrzadzenie tutaj(50, kv::OdPoczatku, lacze);
        EXPECT_TRUE(tutaj.Pominiete());
        EXPECT_NE(tutaj.NaBajty(), kv::Czekanie::Dane);
    }
    inny.Dolacz();
    EXPECT_TRUE(kv::MoznaWyslac());
    kv::CzekanieNaUrzadzenie potem(50, kv::OdPoczatku, lacze);
    EXPECT_FALSE(potem.Pominiete());
}

// A wait over a closed link: the send step has said "Open port error.", so its end is no silence
// of the device: the action goes on and nothing more is said. Over an open, silent line the same
// wait ends the action and says so once.
TEST_F(RdzenCzekania, AClosedLinkIsNoSilence) {
    Port zamkniete;
    struct Przypadek {
        const char* nazwa;
        Port* lacze;
        bool konczyAkcje;
    };
    for (const Przypadek& p : {Przypadek{"closed", &zamkniete, false}, Przypadek{"silent", &lacze, true}}) {
        SCOPED_TRACE(p.nazwa);
        komunikaty.Czysc();
        kv::AkcjaUrzadzenia akcja;
        kv::CzekanieNaUrzadzenie czekanie(50, kv::OdPoczatku, *p.lacze);
        ASSERT_FALSE(czekanie.Pominiete());
        EXPECT_EQ(czekanie.NaBajty(), kv::Czekanie::Termin);
        czekanie.Zakoncz();
        EXPECT_EQ(kv::AkcjaZakonczona(), p.konczyAkcje);
        EXPECT_EQ(komunikaty.Teksty(), p.konczyAkcje ? std::vector<std::string>{kv::kKomunikatCisza} : std::vector<std::string>{});
    }
}

// A wait begun in an action that has ended (a later command of a silent action, a window's read
// after it) reads nothing, even with bytes queued, and says nothing more.
TEST_F(RdzenCzekania, AWaitInAnActionThatHasEndedDoesNotRun) {
    kv::AkcjaUrzadzenia akcja;
    {
        kv::CzekanieNaUrzadzenie pierwsze(50, kv::OdPoczatku, lacze);
        EXPECT_EQ(pierwsze.NaBajty(), kv::Czekanie::Termin);
        pierwsze.Zakoncz();
    }
    ASSERT_TRUE(kv::AkcjaZakonczona());
    peer.WyslijPo("x");
    ASSERT_TRUE(CzekajNaKolejke(1));
    kv::CzekanieNaUrzadzenie drugie(5000, kv::OdPoczatku, lacze);
    EXPECT_TRUE(drugie.Pominiete());
    EXPECT_EQ(drugie.NaBajty(), kv::Czekanie::Termin);
    drugie.Zakoncz();
    EXPECT_EQ(WKolejce(), 1);
    EXPECT_EQ(komunikaty.Teksty(), std::vector<std::string>{kv::kKomunikatCisza});
}

// The drain before a command while an answer is owed. After silence (its wait ran its whole
// bound) it stops at the owed answer's end, after quiet, at the drain's bound, or at Escape. After
// a wait cut short the answer may come until its command's class bound: the drain stops at the
// end or once that has passed (each byte of the answer moves it on); at its own bound with the
// class bound still ahead, or at Escape, nothing may go out and the person is told. Every way
// the drain ends without the answer keeps it owed.
TEST_F(RdzenCzekania, OwedAnswerIsDrainedUntilItsEndOrItIsOver) {
    struct Przypadek {
        const char* nazwa;
        double skala;       // the quiet of the drain: 1 s scaled
        int krotkaMs;       // the drain's bound: the short class bound (0: real, scaled)
        int klasaMs;        // cut short: its command's class bound from now; 0: after silence
        bool koniec;        // the owed answer's end comes after 100 ms
        bool smieci;        // bytes without the end keep coming for 750 ms
        bool escape;
        bool wynik;
        int najmniejMs;     // how long the drain lasts at least
    };
    const Przypadek przypadki[] = {
        {"end mark", 20.0, 0, 0, true, false, false, true, 0},
        {"quiet", 0.05, 0, 0, false, false, false, true, 0},
        {"drain's bound after silence", 20.0, 300, 0, false, true, false, true, 300},
        {"escape after silence", 20.0, 0, 0, false, false, true, false, 0},
        {"end mark after a wait cut short", 0.05, 0, 60000, true, false, false, true, 0},
        {"class bound passes", 0.05, 60000, 300, false, false, false, true, 300},
        {"bytes of it move the class bound on", 0.05, 60000, 300, false, true, false, true, 1000},
        {"drain's bound before the class bound", 0.05, 300, 60000, false, false, false, false, 300},
        {"escape after a wait cut short", 0.05, 60000, 60000, false, false, true, false, 0},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        komunikaty.Czysc();
        kv::UstawSkaleTerminow(p.skala);
        kv::UstawTerminyKlas(p.krotkaMs, 120000, 120000);  // the longer classes differ from the short one
        Port::Zalegla z{.koniec = DoKonca};
        if (p.klasaMs > 0) {
            z.przerwana = true;
            z.terminMs = p.klasaMs;
            z.od = std::chrono::steady_clock::now();
        }
        lacze.ZapiszZalegla(z);
        if (p.koniec) peer.WyslijPo("\x1BR00$c\x1B\\", 100);
        if (p.smieci)
            for (int i = 1; i <= 15; ++i) peer.WyslijPo("z", i * 50);
        testy::Escape escape([&](int ms) { return p.escape && ms >= 50; });
        kv::AkcjaUrzadzenia akcja;
        const auto start = Zegar::now();
        EXPECT_EQ(kv::OdbierzZalegla(lacze), p.wynik);
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Zegar::now() - start).count();
        EXPECT_LT(ms, 20000);
        EXPECT_GE(ms, p.najmniejMs);
        EXPECT_EQ(lacze.JestZalegla(), !p.wynik);
        EXPECT_EQ(kv::AkcjaZakonczona(), !p.wynik);
        const auto k = komunikaty.Komunikaty();
        if (p.wynik) {
            EXPECT_TRUE(k.empty());
        } else {
            ASSERT_EQ(k.size(), 1u);
            EXPECT_EQ(k[0].komunikat, kv::kKomunikatZalegla);
            EXPECT_EQ(k[0].sposob, kv::kSposobZalegla);
        }
        EXPECT_EQ(escape.Czekania(), 1);
        ASSERT_TRUE(testy::CzekajBezOkien([&] { return peer.WszystkoWyslane(); }, "the case's bytes sent"));
        lacze.PurgeRx();
        lacze.WezZalegla();
    }
}

// Nothing owed, or an answer whose class bound has passed: nothing is waited for. Opening the
// link on another port forgets what it owed (the same port opened again keeps it).
TEST_F(RdzenCzekania, NothingIsWaitedForWhenNoAnswerIsStillToCome) {
    kv::UstawTerminyKlas(60000);
    testy::Escape escape([](int) { return false; });
    EXPECT_TRUE(kv::OdbierzZalegla(lacze));
    Port::Zalegla minela{.koniec = [](const std::string&) { return false; }, .przerwana = true, .terminMs = 1000};
    minela.od = std::chrono::steady_clock::now() - std::chrono::seconds(2);
    lacze.ZapiszZalegla(minela);
    EXPECT_TRUE(kv::OdbierzZalegla(lacze));
    EXPECT_FALSE(lacze.JestZalegla());
    lacze.ZapiszZalegla(Port::Zalegla{.koniec = [](const std::string&) { return false; }, .przerwana = true, .terminMs = 60000});
    ASSERT_EQ(lacze.Open(0, peer.Sciezka().c_str(), 9600), 0);
    EXPECT_TRUE(lacze.JestZalegla());
    sim::PtyPeer inny;
    ASSERT_EQ(lacze.Open(0, inny.Sciezka().c_str(), 9600), 0);
    EXPECT_FALSE(lacze.JestZalegla());
    EXPECT_TRUE(kv::OdbierzZalegla(lacze));
    EXPECT_EQ(escape.Czekania(), 0);
    EXPECT_EQ(komunikaty.Teksty(), std::vector<std::string>{});
}

// A database worker's stop ends its drain at once (within 0.2 s; here generously), sends nothing
// and is not told; the answer is still owed.
TEST_F(RdzenCzekania, AWorkersStopEndsItsDrain) {
    kv::UstawTerminyKlas(60000);
    lacze.ZapiszZalegla(Port::Zalegla{.koniec = [](const std::string&) { return false; }, .przerwana = true,
                                      .terminMs = 60000, .od = std::chrono::steady_clock::now()});
    std::atomic<long long> ms{-1};
    std::atomic<bool> wynik{true}, zakonczona{false};
    std::thread pracownik([&] {
        OznaczWatekPracy();
        kv::AkcjaUrzadzenia akcja;
        const auto start = Zegar::now();
        wynik = kv::OdbierzZalegla(lacze);
        zakonczona = kv::AkcjaZakonczona();
        ms = std::chrono::duration_cast<std::chrono::milliseconds>(Zegar::now() - start).count();
    });
    for (int i = 0; i < 2000 && !kv::CzekanieTrwa(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const auto stop = Zegar::now();
    PrzerwijOperacje.store(true);
    pracownik.join();
    const auto poStopie = std::chrono::duration_cast<std::chrono::milliseconds>(Zegar::now() - stop).count();
    PrzerwijOperacje.store(false);
    EXPECT_FALSE(wynik);
    EXPECT_TRUE(zakonczona);
    EXPECT_LT(poStopie, 5000);
    EXPECT_GE(ms, 100);
    EXPECT_TRUE(lacze.JestZalegla());
    EXPECT_EQ(komunikaty.Teksty(), std::vector<std::string>{});
}

// Escape for a wait off the window thread (a database worker's): the wait running there ends at
// once, as Escape ends one on the window thread: told once, the action over; in the drain the
// answer stays owed and the person is told nothing went out. With nothing running off the window
// thread it does nothing, and it reaches no later run.
TEST_F(RdzenCzekania, EscapeForAWorkerEndsTheWaitRunningThereAndNoOther) {
    kv::UstawSkaleTerminow(20.0);  // the drain's quiet: 20 s
    struct Przypadek {
        const char* nazwa;
        std::function<bool()> czekaj;  // on the worker; false when the wait did not end as asked
        const std::string& tekst;      // what the person is told
    };
    const Przypadek przypadki[] = {
        {"answer", [&] {
             kv::CzekanieNaUrzadzenie czekanie(60000, kv::OdPoczatku, lacze);
             const kv::Czekanie c = czekanie.NaBajty();
             czekanie.Zakoncz();
             return c == kv::Czekanie::Przerwano;
         },
         kv::kKomunikatPrzerwano},
        {"drain", [&] {
             lacze.ZapiszZalegla(DoKonca);
             return !kv::OdbierzZalegla(lacze) && lacze.JestZalegla();
         },
         kv::kKomunikatZalegla},  // nothing went out
    };
    EXPECT_FALSE(kv::PrzerwijCzekanieWatku());  // nothing runs
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        komunikaty.Czysc();
        std::atomic<bool> gotowe{false}, jakZadano{false}, zakonczona{false};
        std::thread pracownik([&] {
            kv::AkcjaUrzadzenia akcja;
            jakZadano = p.czekaj();
            zakonczona = kv::AkcjaZakonczona();
            gotowe = true;
        });
        // Escape once the worker waits; a fault that keeps it from waiting, or from taking the
        // key, fails here rather than hanging the suite.
        const auto start = Zegar::now();
        bool przerwano = false;
        while (!gotowe && Zegar::now() - start < std::chrono::seconds(10)) {
            if (kv::CzekanieTrwa() && (przerwano = kv::PrzerwijCzekanieWatku())) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        if (!przerwano) ADD_FAILURE() << "no wait of the worker took Escape within 10 s";
        pracownik.join();
        EXPECT_LT(Zegar::now() - start, std::chrono::seconds(10));  // not its bound
        EXPECT_TRUE(jakZadano);
        EXPECT_TRUE(zakonczona);
        EXPECT_EQ(komunikaty.Teksty(), std::vector<std::string>{p.tekst});
        EXPECT_FALSE(kv::PrzerwijCzekanieWatku());
        lacze.WezZalegla();
    }
    // An Escape that came as its wait ended does not end the next run's.
    {
        kv::AkcjaUrzadzenia akcja;
        kv::CzekanieNaUrzadzenie czekanie(100, kv::OdPoczatku, lacze);
        EXPECT_EQ(czekanie.NaBajty(), kv::Czekanie::Termin);
    }
}

// Escape for a worker that is between two waits (its answer came, the next command not yet
// sent): the run ends before that command, told as Escape in a wait is told, and every later
// wait and send of the run ends at once. The next run is not touched by it.
TEST_F(RdzenCzekania, EscapeBetweenTwoWaitsOfAWorkerEndsItsRunBeforeTheNextCommand) {
    std::atomic<bool> miedzy{false}, dalej{false}, wyslac{true}, pominiete{false}, przerwana{false};
    std::atomic<int> czekanie1{-1};
    peer.WyslijPo("odpowiedz");
    testy::Watek pracownik(
        [&] {
            kv::AkcjaUrzadzenia akcja;
            {
                kv::CzekanieNaUrzadzenie czekanie(5000, kv::OdPoczatku, lacze);
                czekanie1 = static_cast<int>(czekanie.NaBajty());
                std::string odpowiedz;
                lacze.DoczytajKolejke(odpowiedz);
                czekanie.Odebrano(odpowiedz);
            }
            miedzy = true;
            testy::CzekajBezOkien([&] { return dalej.load(); }, "the worker's release");
            wyslac = kv::PrzedWyslaniem(lacze);
            przerwana = kv::StanAkcji() == kv::KoniecAkcji::Przerwano;
            kv::CzekanieNaUrzadzenie potem(60000, kv::OdPoczatku, lacze);
            pominiete = potem.Pominiete();
        },
        [&] { dalej = true; });
    ASSERT_TRUE(testy::CzekajBezOkien([&] { return miedzy.load(); }, "the worker between its waits"));
    EXPECT_FALSE(kv::CzekanieTrwa());
    EXPECT_TRUE(kv::PrzerwijCzekanieWatku());  // the worker's run is there, no wait of it
    pracownik.Dolacz();
    EXPECT_EQ(czekanie1, static_cast<int>(kv::Czekanie::Dane));
    EXPECT_FALSE(wyslac);
    EXPECT_TRUE(przerwana);
    EXPECT_TRUE(pominiete);
    EXPECT_EQ(komunikaty.Teksty(), std::vector<std::string>{kv::kKomunikatPrzerwano});
    EXPECT_EQ(peer.Odebrane(), "");
    EXPECT_FALSE(kv::PrzerwijCzekanieWatku());

    // The next run sends and waits as always.
    komunikaty.Czysc();
    std::thread nastepny([&] {
        kv::AkcjaUrzadzenia akcja;
        wyslac = kv::PrzedWyslaniem(lacze);
        kv::CzekanieNaUrzadzenie czekanie(100, kv::OdPoczatku, lacze);
        czekanie1 = static_cast<int>(czekanie.NaBajty());
    });
    nastepny.join();
    EXPECT_TRUE(wyslac);
    EXPECT_EQ(czekanie1, static_cast<int>(kv::Czekanie::Termin));
}

// A line that goes away during the drain of an owed answer ends it at once, without spinning,
// told once; the link then sends nothing (its writes refused) until it is opened again.
TEST_F(RdzenCzekania, HangUpEndsTheDrainAndTheLinkSendsNothingUntilOpenedAgain) {
    kv::UstawSkaleTerminow(20.0);  // the drain's quiet: 20 s
    lacze.ZapiszZalegla(DoKonca);
    {
        kv::AkcjaUrzadzenia akcja;
        bool wyslac = true;
        testy::SprawdzKoniecPoRozlaczeniu(testy::RozlaczWTrakcie(peer, 300, [&] { wyslac = kv::PrzedWyslaniem(lacze); }));
        EXPECT_FALSE(wyslac);
        EXPECT_TRUE(kv::AkcjaZakonczona());
    }
    testy::PowiedzianoRozlaczenie(komunikaty);
    EXPECT_TRUE(lacze.Rozlaczone());
    komunikaty.Czysc();
    {
        kv::AkcjaUrzadzenia akcja;
        EXPECT_FALSE(kv::PrzedWyslaniem(lacze));
        EXPECT_FALSE(kv::PrzedWyslaniem(lacze));
    }
    testy::PowiedzianoRozlaczenie(komunikaty);
    EXPECT_EQ(lacze.Write(1, "x"), -8);
    unsigned char b = 0;
    EXPECT_EQ(lacze.ReadByteTimed(60000, &b), -6);  // at once, not after the minute

    sim::PtyPeer nowy;
    ASSERT_EQ(lacze.Open(0, nowy.Sciezka().c_str(), 9600), 0);
    EXPECT_FALSE(lacze.Rozlaczone());
    EXPECT_TRUE(kv::PrzedWyslaniem(lacze));
    EXPECT_EQ(lacze.Write(1, "x"), 0);
    EXPECT_TRUE(nowy.CzekajNa([](const std::string& t) { return t == "x"; }, 10000));
    lacze.Close();
}

}  // namespace
