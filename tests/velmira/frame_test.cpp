// Frames, check digits and the send step, over the pseudo-terminal.
#include <gtest/gtest.h>

#include <thread>

#include "core/cp1250.h"
#include "velmira/frame.h"
#include "velmira_fixture.h"

namespace {

// Builds printer and register frames and checks them byte for byte: the check digits, the frame
// layout, the send step over the pseudo-terminal, the payloads the send step refuses, and the
// simulated printer's check-digit verdict. The cases show the check digits are 0xFF XORed with
// every payload byte, in two uppercase hex digits: "#v" gives 0x23^0x76=0x55, so 0xFF^0x55 is
// "AA"; "qq" cancels itself; "ą" is the CP1250 byte 0xB9, giving "46".
TEST(Frame, CheckDigits) {
    const std::pair<std::string, std::string> przypadki[] = {
        {"", "FF"},          {"#v", "AA"},          {"$c", "B8"},        {std::string(1, '\xFF'), "00"},
        {"\xF5", "0A"},      {"#vqq", "AA"},        {"\xB9", "46"},      {"ą"_w, "46"},
    };
    for (const auto& [payload, cyfry] : przypadki) EXPECT_EQ(SumaKontrolna(payload), cyfry) << payload;
}

TEST(Frame, FrameBytes) {
    // Frame layout: ESC, then 'P' for the printer or 'R' for the register, then the payload, the
    // check digits and ESC '\'.
    EXPECT_EQ(ZbudujRamke(kRamkaDrukarki, "#v"), "\x1B\x50\x23\x76\x41\x41\x1B\x5C");
    EXPECT_EQ(ZbudujRamke(kRamkaKasy, "$c"), "\x1B\x52\x24\x63\x42\x38\x1B\x5C");
    EXPECT_EQ(ZbudujRamke(kRamkaDrukarki, ""), "\x1B\x50\x46\x46\x1B\x5C");
}

TEST_F(VelmiraTest, SendStepWritesTheWholeFrameForBothDialects) {
    peer.UstawPersone(nullptr);
    EXPECT_EQ(WyslijDoDrukarki("#v"), kWyslano);
    EXPECT_TRUE(peer.CzekajNa([](const std::string& s) { return s == "\x1BP#vAA\x1B\\"; }, 2000));
    peer.CzyscOdebrane();
    EXPECT_EQ(WyslijDoKasy("$c"), kWyslano);
    EXPECT_TRUE(peer.CzekajNa([](const std::string& s) { return s == "\x1BR$cB8\x1B\\"; }, 2000));
    EXPECT_TRUE(rejestrator.Komunikaty().empty());
}

TEST_F(VelmiraTest, SendStepEmptiesStaleInputFirst) {
    peer.UstawPersone(nullptr);
    const std::string stare = "\x1BP0#Z99\x1B\\";
    peer.WyslijPo(stare);
    auto& urzadzenie = PortKomunikacyjny.Urzadzenie();
    const auto termin = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Waits until every stale byte is queued, so the later zero count proves the send step emptied
    // them rather than that they had not yet arrived.
    while (urzadzenie.WInkolejce() < static_cast<int>(stare.size()) && std::chrono::steady_clock::now() < termin)
        urzadzenie.CzekajNaDane(10);
    ASSERT_EQ(urzadzenie.WInkolejce(), static_cast<int>(stare.size()));
    ASSERT_EQ(WyslijDoDrukarki("#v"), kWyslano);
    EXPECT_EQ(PortKomunikacyjny.Urzadzenie().WInkolejce(), 0);
}

TEST_F(VelmiraTest, ClosedPortSendsNothingAndSaysSo) {
    PortKomunikacyjny.Close();
    EXPECT_EQ(WyslijDoDrukarki("#v"), kPortZamkniety);
    ASSERT_EQ(rejestrator.Komunikaty().size(), 1u);
    EXPECT_EQ(rejestrator.Komunikaty()[0].komunikat, "Open port error.");
    EXPECT_EQ(rejestrator.Komunikaty()[0].sposob, "");
}

TEST_F(VelmiraTest, PayloadsThatCannotTravelAreRefusedAndNothingIsSent) {
    peer.UstawPersone(nullptr);
    // A 2042-byte payload makes 2 + 2042 + 2 + 2 = 2048 frame bytes, one over the limit; the
    // 2041-byte payload below makes 2047 and goes.
    const std::pair<std::string, const char*> przypadki[] = {
        {std::string("#n\0x", 4), "NUL"},
        {"#nA\x1B\\B", "ESC"},
        {"#nSer\x13", "XOFF (0x13)"},  // the driver would stop the line at it
        {"#nSer\x11", "XON (0x11)"},
        {std::string(2042, 'x'), "2047"},  // a frame of 2048 bytes
    };
    for (const auto& [p, powod] : przypadki) {
        SCOPED_TRACE(powod);
        rejestrator.Czysc();
        EXPECT_EQ(WyslijDoDrukarki(p), kRamkaOdrzucona);
        EXPECT_EQ(WyslijDoKasy(p), kRamkaOdrzucona);
        ASSERT_EQ(rejestrator.Komunikaty().size(), 2u);
        // The cause is named.
        EXPECT_EQ(rejestrator.Komunikaty()[0].komunikat, kKomunikatRamkaOdrzucona);
        EXPECT_NE(rejestrator.Komunikaty()[0].sposob.find(powod), std::string::npos) << rejestrator.Komunikaty()[0].sposob;
        // The same payload is refused by RamkaDoPliku as well.
        EXPECT_FALSE(RamkaDoPliku(kRamkaKasy, p));
    }
    // The longest frame that fits the send buffer goes out whole, and it is all the line
    // carried: nothing of the refused frames went before it.
    EXPECT_EQ(WyslijDoDrukarki(std::string(2041, 'x')), kWyslano);
    EXPECT_TRUE(peer.CzekajNa([](const std::string& s) { return s.size() >= 2047; }, 3000));
    const std::string odebrane = peer.Odebrane();
    EXPECT_EQ(odebrane.size(), 2047u);
    // The first 2043 bytes are ESC 'P' and the payload; the last four are the check digits and ESC
    // '\'.
    EXPECT_EQ(odebrane.substr(0, 2043), "\x1BP" + std::string(2041, 'x'));
}

TEST_F(VelmiraTest, SimulatedPrinterChecksTheCheckDigits) {
    // "AB" where "#v" needs "AA", so the persona must count one bad sum.
    ASSERT_EQ(PortKomunikacyjny.Write(8, "\x1BP#vAB\x1B\\"), 0);
    ASSERT_TRUE(peer.CzekajNa([](const std::string& s) { return s.size() == 8; }, 2000));
    // The persona judges the frame on the peer's thread; wait for its verdict.
    int bledne = 0;
    const auto termin = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Polls under Drukarka until a verdict appears or five seconds pass, so a slow peer thread
    // cannot make the count read zero too early.
    for (;;) {
        Drukarka([&](sim::PersonaDrukarkiVelmira& d) { bledne = d.bledneSumy; });
        if (bledne != 0 || std::chrono::steady_clock::now() > termin) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(bledne, 1);
}

}  // namespace
