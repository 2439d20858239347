// A closing command (PolecenieZamykajace) of an action that ended by silence or Escape still goes
// out and is waited for no longer than the short bound, without a second message; Escape during
// its wait ends the closing too. Waits run on a silent line, Escape comes from a window layer
// that answers as the test says.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "core/deadlines.h"
#include "core/device_wait.h"
#include "core/port.h"
#include "sim/pty_peer.h"
#include "support/escape_layer.h"
#include "support/recorder.h"

namespace {

constexpr int kKrotka = 100;

class PolecenieZamykajace : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(PortKomunikacyjny.Open(0, peer.Sciezka().c_str(), 9600), 0);
        kv::UstawTerminyKlas(kKrotka, 60000, 60000);
    }
    void TearDown() override {
        kv::UstawTerminyKlas(0);
        kv::UstawSkaleTerminow(1.0);
        PortKomunikacyjny.Close();
    }
    // One command of the family as the send steps and readers run it on a line that stays
    // silent, its answer left owed: false when it did not go out. Its bound is a minute unless
    // given; ms says how long the wait lasted.
    bool Polecenie(long long* ms = nullptr, int terminMs = 60000, kv::Rodzina rodzina = kv::Rodzina::Kasa) {
        if (!kv::MoznaWyslac()) return false;
        kv::UstawPolecenie(rodzina, rodzina == kv::Rodzina::DrukarkaKorvan ? "prncancel" : "$c");
        const auto start = std::chrono::steady_clock::now();
        kv::CzekanieNaUrzadzenie czekanie(terminMs, kv::OdOstatniegoBajtu);
        if (czekanie.Pominiete()) return false;
        // Bytes that come anyway are taken as a reader takes them: the bound counts on from the last.
        while (czekanie.NaBajty() == kv::Czekanie::Dane) {
            std::string przyszlo;
            if (PortKomunikacyjny.DoczytajKolejke(przyszlo) != 0) break;
            czekanie.Odebrano(przyszlo);
        }
        czekanie.ZakonczBezOdpowiedzi([](const std::string&) { return false; });
        if (ms) *ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
        return true;
    }

    sim::PtyPeer peer;
    bool naciskaj = false;  // Escape is pressed in every wait while set
    testy::Escape opieka{[this](int) { return naciskaj; }};
    RejestratorPowiadomien komunikaty;
};

TEST_F(PolecenieZamykajace, GoesOutAfterSilenceOrEscapeWithTheShortBound) {
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "silence");
        komunikaty.Czysc();
        kv::AkcjaUrzadzenia akcja;
        naciskaj = escape;
        ASSERT_TRUE(Polecenie(nullptr, escape ? 60000 : kKrotka));  // the step: no answer, or Escape
        naciskaj = false;
        EXPECT_TRUE(kv::AkcjaZakonczona());
        EXPECT_FALSE(Polecenie());  // new work is not sent
        {
            kv::PolecenieZamykajace zamykajace;
            long long ms = 0;
            EXPECT_TRUE(Polecenie(&ms));  // the closing command goes out, silent too
            EXPECT_LT(ms, 30000);         // not the medium command's minute
        }
        EXPECT_TRUE(kv::AkcjaZakonczona());
        EXPECT_FALSE(Polecenie());
        EXPECT_EQ(komunikaty.Teksty(), std::vector<std::string>{escape ? kv::kKomunikatPrzerwano : kv::kKomunikatCisza});
    }
}

// After a step the device was silent at, a closing command of a VELMIRA printer or a register
// waits for its answer no longer than the status byte's wait, however long the short bound, and
// its answer is then owed as the silent step's is, until the line has been quiet a while, whatever
// its own bound (the KORVAN route keeps the short bound). After Escape it waits the short bound,
// and an answer cut below its own bound that way is owed until that bound.
TEST_F(PolecenieZamykajace, AfterSilenceItsAnswerIsOwedUntilQuietAfterEscapeUntilItsOwnBound) {
    constexpr int kKrotkaDluga = 1500;
    constexpr int kWlasny = 60000;  // the bound the closing command's reader asks for
    kv::UstawTerminyKlas(kKrotkaDluga, kWlasny, kWlasny);
    kv::UstawSkaleTerminow(0.1);  // the status byte's wait: 200 ms
    for (const bool escape : {false, true}) {
        for (const kv::Rodzina rodzina : {kv::Rodzina::Kasa, kv::Rodzina::DrukarkaVelmira, kv::Rodzina::DrukarkaKorvan}) {
            const bool korvan = rodzina == kv::Rodzina::DrukarkaKorvan;
            SCOPED_TRACE(std::string(escape ? "Escape, " : "silence, ") + std::to_string(static_cast<int>(rodzina)));
            kv::AkcjaUrzadzenia akcja;
            naciskaj = escape;
            ASSERT_TRUE(Polecenie(nullptr, escape ? kWlasny : kKrotka, rodzina));  // the step
            naciskaj = false;
            PortKomunikacyjny.WezZalegla();
            kv::PolecenieZamykajace zamykajace;
            long long ms = 0;
            ASSERT_TRUE(Polecenie(&ms, kWlasny, rodzina));
            ASSERT_TRUE(PortKomunikacyjny.JestZalegla());
            const Port::Zalegla z = PortKomunikacyjny.WezZalegla();
            EXPECT_EQ(z.przerwana, escape);
            if (escape) {
                EXPECT_GE(ms, kKrotkaDluga);
                EXPECT_LT(ms, kWlasny / 2);
                EXPECT_EQ(z.terminMs, kWlasny);
            } else if (korvan) {
                EXPECT_GE(ms, kKrotkaDluga);
            } else {
                EXPECT_LT(ms, kKrotkaDluga);
            }
        }
    }
}

// Escape during a closing command's wait: the action's later closing commands are not sent.
TEST_F(PolecenieZamykajace, SecondEscapeSkipsTheRest) {
    kv::AkcjaUrzadzenia akcja;
    naciskaj = true;
    ASSERT_TRUE(Polecenie());
    {
        kv::PolecenieZamykajace zamykajace;
        EXPECT_TRUE(Polecenie());  // Escape again during its wait
    }
    naciskaj = false;
    kv::PolecenieZamykajace zamykajace;
    EXPECT_FALSE(Polecenie());
    EXPECT_EQ(komunikaty.Teksty(), std::vector<std::string>{kv::kKomunikatPrzerwano});
}

// While the action goes on a closing command is an ordinary one: Escape during its wait ends the
// action and every later command. The next action starts afresh.
TEST_F(PolecenieZamykajace, EscapedClosingEndsARunningActionAndTheNextStartsAfresh) {
    {
        kv::AkcjaUrzadzenia akcja;
        kv::PolecenieZamykajace zamykajace;
        EXPECT_TRUE(kv::MoznaWyslac());
        naciskaj = true;
        EXPECT_TRUE(Polecenie());
        naciskaj = false;
        EXPECT_FALSE(kv::MoznaWyslac());  // Escaped closing: nothing more, closing included
    }
    kv::AkcjaUrzadzenia nastepna;
    EXPECT_TRUE(kv::MoznaWyslac());
    naciskaj = true;
    ASSERT_TRUE(Polecenie());
    naciskaj = false;
    kv::PolecenieZamykajace zamykajace;
    EXPECT_TRUE(kv::MoznaWyslac());
}

}  // namespace
