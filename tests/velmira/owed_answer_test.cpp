// A printer that answers late: Escape ends the wait of one command, and its answer, still on its
// way when the next command is about to go, is drained first: the next command reads its own.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "core/deadlines.h"
#include "core/device_wait.h"
#include "db_samples.h"
#include "register_line.h"
#include "sim/register_db_store.h"
#include "support/escape_layer.h"
#include "velmira/db_record_io.h"
#include "velmira/printer_queries.h"
#include "velmira/printer_settings.h"
#include "velmira/status_bytes.h"
#include "printer_settings_fixture.h"

namespace {

using ZaleglaOdpowiedz = UstawieniaDrukarkiTest;

TEST_F(ZaleglaOdpowiedz, AnswerAbandonedWithEscapeIsNotTakenForTheNextCommands) {
    const std::string czystyZegar = OdczytajZegarDrukarki();
    ASSERT_NE(czystyZegar, "0000-00-00 00:00:00");
    peer.CzyscOdebrane();
    // Every answer comes 0.8 s late; Escape in the wait of "#v", at once.
    sim::Zachowanie wolno;
    wolno.opoznienieMs = 800;
    peer.UstawZachowanie(wolno);
    testy::Escape escape([&](int) { return peer.Odebrane().find("#v") != std::string::npos; });
    {
        kv::AkcjaUrzadzenia akcja;
        IdentyfikacjaDrukarki();
        EXPECT_TRUE(kv::AkcjaZakonczona());
    }
    escape.Wylacz();
    {
        kv::AkcjaUrzadzenia akcja;  // the person asks again: the clock
        EXPECT_EQ(OdczytajZegarDrukarki(), czystyZegar);
        EXPECT_EQ(OdczytajZegarDrukarki(), czystyZegar);
    }
    // The clock query went only once the late identification had come.
    EXPECT_EQ(escape.Przerwane(), 1);
    std::vector<std::string> rozkazy;
    for (const auto& r : Rozkazy()) rozkazy.push_back(r.mnemonik);
    EXPECT_EQ(rozkazy, (std::vector<std::string>{"#c", "#v", "#c", "#c"}));
    const auto k = rejestrator.Komunikaty();
    ASSERT_EQ(k.size(), 1u);
    EXPECT_EQ(k[0].komunikat, kv::kKomunikatPrzerwano);
}

// The link check's status bytes wait for a late answer as every command does: DLE and ENQ read
// the printer's status bytes, not the first bytes of the late frame.
TEST_F(ZaleglaOdpowiedz, TheLinkChecksStatusBytesWaitForALateAnswer) {
    Drukarka([](sim::PersonaDrukarkiVelmira& d) { d.opoznienia["#v"] = 1500; });
    testy::Escape escape([&](int) { return peer.Odebrane().find("#v") != std::string::npos; });
    {
        kv::AkcjaUrzadzenia akcja;
        IdentyfikacjaDrukarki();
        ASSERT_TRUE(kv::AkcjaZakonczona());
    }
    escape.Wylacz();
    {
        kv::AkcjaUrzadzenia akcja;
        EXPECT_TRUE(SprawdzDrukarke());
    }
    // DLE 0x04, ENQ 0x0C, as the printer sends them.
    EXPECT_EQ((std::vector<std::string>{TekstyDLE[0], TekstyDLE[1], TekstyDLE[2]}),
              (std::vector<std::string>{"TAK", "NIE", "NIE"}));
    EXPECT_EQ((std::vector<std::string>{TekstyENQ[0], TekstyENQ[1], TekstyENQ[2], TekstyENQ[3]}),
              (std::vector<std::string>{"TAK", "TAK", "NIE", "NIE"}));
    const auto k = rejestrator.Komunikaty();
    ASSERT_EQ(k.size(), 1u);
    EXPECT_EQ(k[0].komunikat, kv::kKomunikatPrzerwano);
}

// A late answer that has begun but not ended when the next command is about to go. Every class
// bound is kKlasaMs; the command is ended with Escape 20 ms into its wait, and its answer comes
// in two parts, 250 ms and 450 ms after it was sent. The next command goes before the bound,
// just after it (the first part has come, the second not yet) and well after it. The drain reads
// what has come before it judges the deadline, so the next command reads its own answer or is
// refused and says so: never the rest of the late answer as its own.
constexpr int kKlasaMs = 300;
const sim::Zachowanie kPozniejWDwochCzesciach{.opoznienieMs = 250, .kawalki = 2, .odstepMs = 200};

std::string NazwaChwili(const ::testing::TestParamInfo<int>& i) { return "After" + std::to_string(i.param) + "ms"; }

// Runs the first command, ended with Escape 20 ms into its wait, then sleeps until `poMs` after
// it began.
template <class F>
void PrzerwanePo20Ms(F polecenie, int poMs) {
    const auto start = std::chrono::steady_clock::now();
    testy::Escape escape([](int ms) { return ms >= 20; });
    {
        kv::AkcjaUrzadzenia akcja;
        polecenie();
    }
    EXPECT_EQ(escape.Przerwane(), 1);
    escape.Wylacz();
    std::this_thread::sleep_until(start + std::chrono::milliseconds(poMs));
}

// A printer query: its data frame comes first, its closing frame 200 ms later.
class ZaczetaZaleglaDrukarki : public UstawieniaDrukarkiTest, public ::testing::WithParamInterface<int> {};

TEST_P(ZaczetaZaleglaDrukarki, TheNextQueryReadsItsOwnAnswerOrIsRefused) {
    const std::string czystyZegar = OdczytajZegarDrukarki();
    ASSERT_NE(czystyZegar, "0000-00-00 00:00:00");
    kv::UstawTerminyKlas(kKlasaMs);
    sim::Zachowanie ramkami = kPozniejWDwochCzesciach;
    ramkami.ramkami = true;
    peer.KsztaltNastepnej(ramkami);
    PrzerwanePo20Ms([] { OdczytajDatyDrukarki(); }, GetParam());  // "24#s": its reader waits by the class
    peer.CzyscOdebrane();
    std::string zegar;
    {
        kv::AkcjaUrzadzenia akcja;
        zegar = OdczytajZegarDrukarki();
    }
    if (peer.Odebrane().empty()) {
        EXPECT_EQ(rejestrator.Teksty(), (std::vector<std::string>{kv::kKomunikatPrzerwano, kv::kKomunikatZalegla}));
    } else {
        EXPECT_EQ(zegar, czystyZegar);
        EXPECT_EQ(rejestrator.Teksty(), std::vector<std::string>{kv::kKomunikatPrzerwano});
    }
}

INSTANTIATE_TEST_SUITE_P(Chwile, ZaczetaZaleglaDrukarki, ::testing::Values(200, 320, 400, 1000), NazwaChwili);

// A register's record read: record 3 comes late in two halves; the next read asks for a free
// record, which the register answers "no such record" (code 5).
class ZaczetaZaleglaKasy : public KasaNaLinii, public ::testing::WithParamInterface<int> {
protected:
    void WyczyscRekordy() override {
        BladUrzadzenia.Wyczysc();
        for (auto& p : Uklad().rekord()) p.clear();
    }
    void PrzygotujKase(sim::PersonaKasy& k) override { sim::DodajBazeDanych(k); }
    static const kv::baza::UkladRekordu& Uklad() { return *kv::baza::UkladDla(kBaza, 1); }
    static constexpr std::uint8_t kBaza = 0;  // packages
};

TEST_P(ZaczetaZaleglaKasy, TheNextReadOfAFreeRecordReadsNoSuchRecordOrIsRefused) {
    const auto wzor = PrzykladowyRekord(Uklad(), 3);
    std::copy(wzor.begin(), wzor.end(), Uklad().rekord().begin());
    ASSERT_EQ(KasaWriteDbRecord(true, kBaza, 1), 0);
    kv::UstawTerminyKlas(kKlasaMs);
    peer.KsztaltNastepnej(kPozniejWDwochCzesciach);
    PrzerwanePo20Ms([] { OdczytRekorduBazy(true, kBaza, 3); }, GetParam());
    for (auto& p : Uklad().rekord()) p = "?";
    BladUrzadzenia.KodBledu() = "?";
    peer.CzyscOdebrane();
    std::int32_t wynik = 0;
    {
        kv::AkcjaUrzadzenia akcja;
        wynik = OdczytRekorduBazy(false, kBaza, 5);
    }
    if (peer.Odebrane().empty()) {
        EXPECT_EQ(rej.Teksty(), (std::vector<std::string>{kv::kKomunikatPrzerwano, kv::kKomunikatZalegla}));
    } else {
        EXPECT_EQ(wynik, 1);
        EXPECT_EQ(BladUrzadzenia.KodBledu(), sim::BazaDanychKasy::kKodBrakRekordu);
        EXPECT_NE(std::vector<std::string>(Uklad().rekord().begin(), Uklad().rekord().end()), wzor);
        EXPECT_EQ(rej.Teksty(), std::vector<std::string>{kv::kKomunikatPrzerwano});
    }
}

INSTANTIATE_TEST_SUITE_P(Chwile, ZaczetaZaleglaKasy, ::testing::Values(200, 320, 400, 1000), NazwaChwili);

}  // namespace
