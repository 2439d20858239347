// DLE and ENQ status bytes and the printer link check.
#include <gtest/gtest.h>

#include "core/cp1250.h"
#include "core/device_wait.h"
#include "velmira/status_bytes.h"
#include "velmira_fixture.h"

namespace {

using Teksty = std::vector<std::string>;
// Copies the fields of a text record into a vector, so that gtest can compare it with a list
// literal and print both sides on failure.
Teksty Jako(const auto& r) { return Teksty(r.pola.begin(), r.pola.end()); }

// The second pair of bytes flips every flag the first pair set, so each text position is checked
// both as TAK and as NIE.
TEST_F(VelmiraTest, StatusBitsBecomeTexts) {
    Drukarka([](sim::PersonaDrukarkiVelmira& d) { d.bajtENQ = 0x65; d.bajtDLE = 0x64; });
    EXPECT_EQ(StatusENQ(), 1);
    EXPECT_EQ(Jako(TekstyENQ), (Teksty{"NIE", "TAK", "NIE", "TAK"}));
    EXPECT_EQ(StatusDLE(), 1);
    EXPECT_EQ(Jako(TekstyDLE), (Teksty{"TAK", "NIE", "NIE"}));
    Drukarka([](sim::PersonaDrukarkiVelmira& d) { d.bajtENQ = 0x0A; d.bajtDLE = 0x03; });
    EXPECT_EQ(StatusENQ(), 1);
    EXPECT_EQ(Jako(TekstyENQ), (Teksty{"TAK", "NIE", "TAK", "NIE"}));
    EXPECT_EQ(StatusDLE(), 1);
    EXPECT_EQ(Jako(TekstyDLE), (Teksty{"NIE", "TAK", "TAK"}));
    // Each status call sends its one request byte (ENQ 0x05, DLE 0x10) in the order the calls were
    // made.
    EXPECT_EQ(peer.Odebrane(), "\x05\x10\x05\x10");
}

// A zero byte gives status 0 and dashes but records no message. Silence gives status 0 and dashes
// too, and records exactly one silence message.
TEST_F(VelmiraTest, StatusByteZeroOrSilenceIsNoAnswer) {
    Cisza();  // a zero byte and silence are no answer however late they come
    Drukarka([](sim::PersonaDrukarkiVelmira& d) { d.bajtDLE = 0; d.bajtENQ = 0; });
    EXPECT_EQ(StatusDLE(), 0);
    EXPECT_EQ(Jako(TekstyDLE), (Teksty{"-----", "-----", "-----"}));
    EXPECT_EQ(StatusENQ(), 0);
    EXPECT_EQ(Jako(TekstyENQ), (Teksty{"-----", "-----", "-----", "-----"}));
    EXPECT_TRUE(rejestrator.Komunikaty().empty());  // a zero byte is an answer
    Drukarka([](sim::PersonaDrukarkiVelmira& d) { d.ciszaNaStatus = true; });
    // Filling the record before the call shows that silence overwrites it with dashes rather than
    // leaving the earlier texts.
    TekstyDLE[0] = "TAK";
    EXPECT_EQ(StatusDLE(), 0);
    EXPECT_EQ(TekstyDLE[0], "-----");
    const auto k = rejestrator.Komunikaty();
    ASSERT_EQ(k.size(), 1u);
    EXPECT_EQ(k[0].komunikat, kv::kKomunikatCisza);
}

TEST_F(VelmiraTest, PrinterCheckRefreshesBothRecords) {
    EXPECT_TRUE(SprawdzDrukarke());
    EXPECT_EQ(Jako(TekstyDLE), (Teksty{"TAK", "NIE", "NIE"}));
    EXPECT_EQ(Jako(TekstyENQ), (Teksty{"TAK", "TAK", "NIE", "NIE"}));
    EXPECT_TRUE(rejestrator.Komunikaty().empty());
}

// Only the DLE byte reaches the printer: once DLE gets no answer the check stops, so the ENQ
// record keeps the text set before the call.
TEST_F(VelmiraTest, SilentPrinterFailsTheCheckWithoutAskingEnq) {
    Cisza();
    Drukarka([](sim::PersonaDrukarkiVelmira& d) { d.ciszaNaStatus = true; });
    TekstyENQ[0] = "TAK";
    EXPECT_FALSE(SprawdzDrukarke());
    ASSERT_EQ(rejestrator.Komunikaty().size(), 1u);
    EXPECT_EQ(rejestrator.Komunikaty()[0].komunikat, "Urządzenie nie odpowiada."_w);
    EXPECT_EQ(rejestrator.Komunikaty()[0].sposob, "Sprawdź połączenie urządzenia z komputerem."_w);
    EXPECT_EQ(Jako(TekstyDLE), (Teksty{"-----", "-----", "-----"}));
    EXPECT_EQ(TekstyENQ[0], "TAK");
    EXPECT_EQ(peer.Odebrane(), "\x10");
}

// On a closed port StatusDLE still fills dashes, but the check leaves the DLE record as it was.
// Each of the two calls records the same port message with an empty remedy.
TEST_F(VelmiraTest, ClosedPortStatusAndCheck) {
    PortKomunikacyjny.Close();
    EXPECT_EQ(StatusDLE(), 0);
    EXPECT_EQ(Jako(TekstyDLE), (Teksty{"-----", "-----", "-----"}));
    TekstyDLE[0] = "TAK";
    EXPECT_FALSE(SprawdzDrukarke());
    EXPECT_EQ(TekstyDLE[0], "TAK");
    auto k = rejestrator.Komunikaty();
    ASSERT_EQ(k.size(), 2u);
    for (const auto& m : k) {
        EXPECT_EQ(m.komunikat, "Open port error.");
        EXPECT_EQ(m.sposob, "");
    }
}

}  // namespace
