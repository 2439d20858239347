// A device that hangs up (its pseudo-terminal closed, as an unplugged USB adapter) while the
// program waits for a status byte, a printer answer or a register answer: the wait ends at once
// without spinning, the person is told once that the line went away, and the next action sends
// nothing until the link is opened again.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/device_wait.h"
#include "core/port.h"
#include "support/hang_up.h"
#include "velmira/printer_queries.h"
#include "velmira/register_info.h"
#include "velmira/status_bytes.h"
#include "velmira_fixture.h"

namespace {

struct Oczekiwanie {
    const char* nazwa;
    std::uint8_t rodzina;  // the link's answer-end mode
    std::function<void()> polecenie;
};

void PrintTo(const Oczekiwanie& o, std::ostream* os) { *os << o.nazwa; }

class RozlaczenieWTrakcie : public VelmiraTest, public ::testing::WithParamInterface<Oczekiwanie> {};

TEST_P(RozlaczenieWTrakcie, EndsTheWaitAtOnceTellsOnceAndSendsNothingMore) {
    const Oczekiwanie& o = GetParam();
    PortKomunikacyjny.RodzinaUrzadzenia = o.rodzina;
    peer.UstawZachowanie({.cisza = true});  // only the hang-up can end the wait soon
    {
        kv::AkcjaUrzadzenia akcja;
        testy::SprawdzKoniecPoRozlaczeniu(testy::RozlaczWTrakcie(peer, 300, o.polecenie));
        EXPECT_TRUE(kv::AkcjaZakonczona());
    }
    EXPECT_TRUE(PortKomunikacyjny.Rozlaczone());
    testy::PowiedzianoRozlaczenie(rejestrator);
    EXPECT_FALSE(PortKomunikacyjny.JestZalegla());  // nothing comes over a line gone

    // The next action: nothing goes out, no wait, the same message once.
    rejestrator.Czysc();
    {
        kv::AkcjaUrzadzenia akcja;
        EXPECT_FALSE(kv::PrzedWyslaniem());
        o.polecenie();
    }
    testy::PowiedzianoRozlaczenie(rejestrator);
    EXPECT_EQ(rejestrator.Zajety(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Oczekiwania, RozlaczenieWTrakcie,
    ::testing::Values(Oczekiwanie{"StatusByte", 0, [] { EXPECT_FALSE(SprawdzDrukarke()); }},
                      Oczekiwanie{"PrinterAnswer", 0, [] { EXPECT_FALSE(ZapytanieDrukarki("#v", 0)); }},
                      Oczekiwanie{"RegisterAnswer", 2, [] { EXPECT_FALSE(kv::Odpowiedziala(KasaWymiana("$c"))); }},
                      Oczekiwanie{"RegisterCheck", 2, [] { EXPECT_NE(PingKasy(), 0); }}),
    [](const ::testing::TestParamInfo<Oczekiwanie>& i) { return std::string(i.param.nazwa); });

// Opening the link again (as "Wybór urządzenia" does) forgets the hang-up: commands go out and
// their answers are read.
TEST_F(VelmiraTest, OpeningTheLinkAgainEndsTheHangUp) {
    peer.Rozlacz();
    {
        kv::AkcjaUrzadzenia akcja;
        EXPECT_FALSE(SprawdzDrukarke());
    }
    ASSERT_TRUE(PortKomunikacyjny.Rozlaczone());
    sim::PtyPeer nowy;
    nowy.UstawPersone(drukarka);
    ASSERT_EQ(PortKomunikacyjny.Open(0, nowy.Sciezka().c_str(), 9600), 0);
    EXPECT_FALSE(PortKomunikacyjny.Rozlaczone());
    rejestrator.Czysc();
    kv::AkcjaUrzadzenia akcja;
    EXPECT_TRUE(SprawdzDrukarke());
    EXPECT_EQ(nowy.Odebrane(), "\x10\x05");
    EXPECT_TRUE(rejestrator.Komunikaty().empty());
    PortKomunikacyjny.Close();  // before `nowy` goes
}

}  // namespace
