// A KORVAN printer that hangs up (its pseudo-terminal closed, as an unplugged USB adapter) while
// the driver's exchange or the device object waits for its answer: the wait ends at once without
// spinning, told once that the line went away, and the next command sends nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/device_wait.h"
#include "core/pos_device.h"
#include "korvan/exchange.h"
#include "korvan/krvn_prto_dev.h"
#include "korvan_fixture.h"
#include "support/hang_up.h"

namespace {

struct Oczekiwanie {
    const char* nazwa;
    std::function<void()> polecenie;
};

void PrintTo(const Oczekiwanie& o, std::ostream* os) { *os << o.nazwa; }

class RozlaczenieKorvan : public KorvanNaSymulatorze, public ::testing::WithParamInterface<Oczekiwanie> {};

TEST_P(RozlaczenieKorvan, EndsTheWaitAtOnceTellsOnceAndSendsNothingMore) {
    peer.UstawZachowanie({.cisza = true});  // only the hang-up can end the wait soon
    {
        kv::AkcjaUrzadzenia akcja;
        testy::SprawdzKoniecPoRozlaczeniu(testy::RozlaczWTrakcie(peer, 300, GetParam().polecenie));
        EXPECT_TRUE(kv::AkcjaZakonczona());
    }
    testy::PowiedzianoRozlaczenie(komunikaty);
    EXPECT_FALSE(PortKomunikacyjny.JestZalegla());
    komunikaty.Czysc();
    {
        kv::AkcjaUrzadzenia akcja;
        GetParam().polecenie();
    }
    testy::PowiedzianoRozlaczenie(komunikaty);
}

INSTANTIATE_TEST_SUITE_P(
    Oczekiwania, RozlaczenieKorvan,
    ::testing::Values(Oczekiwanie{"DriverExchange", [] { EXPECT_FALSE(DfWymiana("sid", "", 4, false).Odpowiedziala()); }},
                      Oczekiwanie{"DeviceObject", [] {
                                      KrvnPrtoDev dev;
                                      dev.CurrGet();
                                      EXPECT_NE(PosStatus, STATUS_OK);
                                  }}),
    [](const ::testing::TestParamInfo<Oczekiwanie>& i) { return std::string(i.param.nazwa); });

}  // namespace
