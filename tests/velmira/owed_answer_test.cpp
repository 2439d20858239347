// A printer that answers late: Escape ends the wait of one command, and its answer, still on its
// way when the next command is about to go, is drained first: the next command reads its own.
#include <gtest/gtest.h>

#include "core/device_wait.h"
#include "support/escape_layer.h"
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

}  // namespace
