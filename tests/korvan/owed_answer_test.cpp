// A KORVAN printer that answers late: Escape ends the wait of one command, and its answer, still
// on its way when the next command is about to go, is drained first, on the driver's exchange
// and on the device object's: the next command reads its own answer.
#include <gtest/gtest.h>

#include <functional>

#include "core/device_wait.h"
#include "korvan/exchange.h"
#include "korvan/krvn_prto_dev.h"
#include "korvan_commands_fixture.h"
#include "support/escape_layer.h"

namespace {

class ZaleglaOdpowiedzKorvan : public KorvanPelnyNaSymulatorze {};

TEST_F(ZaleglaOdpowiedzKorvan, AnswerAbandonedWithEscapeIsNotTakenForTheNextCommands) {
    struct Przypadek {
        const char* nazwa;
        const char* porzucone;                     // the command whose wait Escape ends
        std::function<void()> porzuc;
        std::function<std::string()> nastepne;     // the next command, what it read
    };
    KrvnPrtoDev dev;
    const auto kurs = [&dev] {
        bool wlaczony = false, kierunek = false;
        std::string waluta, wartosc;
        const int s = dev.CurrRateGet(wlaczony, kierunek, waluta, wartosc);
        return std::to_string(s) + (wlaczony ? "T" : "N") + (kierunek ? "T" : "N") + waluta + wartosc;
    };
    const auto identyfikacja = [] {
        const OdpowiedzDf o = DfWymiana("sid", "", 4, false);
        return o.pola[0] + "|" + o.pola[1] + "|" + o.pola[2] + "|" + o.pola[3];
    };
    const Przypadek przypadki[] = {
        {"device object", "currget", [&dev] { dev.CurrGet(); }, kurs},
        {"driver", "scomm", [] { DfWymiana("scomm", "", 6, false); }, identyfikacja},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        peer.UstawZachowanie({});
        const std::string czyste = p.nastepne();
        ASSERT_NE(czyste.find_first_not_of("|"), std::string::npos);
        komunikaty.Czysc();
        peer.CzyscOdebrane();
        // Every answer comes 0.8 s late; Escape in the wait of the first command, at once.
        sim::Zachowanie wolno;
        wolno.opoznienieMs = 800;
        peer.UstawZachowanie(wolno);
        testy::Escape escape([&](int) { return peer.Odebrane().find(p.porzucone) != std::string::npos; });
        {
            kv::AkcjaUrzadzenia akcja;
            p.porzuc();
            EXPECT_TRUE(kv::AkcjaZakonczona());
        }
        escape.Wylacz();
        {
            kv::AkcjaUrzadzenia akcja;
            EXPECT_EQ(p.nastepne(), czyste);
        }
        EXPECT_EQ(escape.Przerwane(), 1);
        const auto k = komunikaty.Komunikaty();
        ASSERT_EQ(k.size(), 1u);
        EXPECT_EQ(k[0].komunikat, kv::kKomunikatPrzerwano);
    }
}

// The KORVAN route keeps its drain: its reader drops a late frame naming another command, so
// after Escape the next command waits only for the line's quiet, however long the class bound of
// the command whose answer is owed.
TEST_F(ZaleglaOdpowiedzKorvan, AfterEscapeTheNextCommandWaitsOnlyForTheQuiet) {
    kv::UstawTerminyKlas(3000, 60000, 60000);  // the drain's bound: longer than the quiet
    Persona([](sim::PersonaKorvan& p) { p.milczace.insert("dailyrep"); });
    testy::Escape escape([&](int) { return peer.Odebrane().find("dailyrep") != std::string::npos; });
    {
        kv::AkcjaUrzadzenia akcja;
        DfWymiana("dailyrep", "", 4, false);
        ASSERT_TRUE(kv::AkcjaZakonczona());
    }
    escape.Wylacz();
    komunikaty.Czysc();
    kv::AkcjaUrzadzenia akcja;
    const OdpowiedzDf o = DfWymiana("sid", "", 4, false);
    EXPECT_TRUE(o.wyslano);
    EXPECT_EQ(o.wymiana, kv::WynikWymiany::Odpowiedz);
    EXPECT_FALSE(kv::AkcjaZakonczona());
    EXPECT_EQ(komunikaty.Teksty(), std::vector<std::string>{});
    EXPECT_EQ(Zapytania().back().komenda, "sid");
}

}  // namespace
