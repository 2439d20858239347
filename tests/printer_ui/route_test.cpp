// The route of the printer dialogs over a simulated VELMIRA printer, and how the outcome of a
// device operation is reported.
#include <gtest/gtest.h>

#include "core/cp1250.h"
#include "core/pos_device.h"
#include "printer_ui/route.h"
#include "velmira/velmira_fixture.h"

namespace {

// Fixture over VelmiraTest; Uruchom runs NaTrasie with two branches that record 'K' or 'V'.
class Trasa : public VelmiraTest {
protected:
    // Which branch ran: 'K', 'V' or nothing.
    std::string Uruchom() {
        std::string w;
        const bool uruchomiona = NaTrasie([&] { w += 'K'; }, [&] { w += 'V'; });
        // NaTrasie reports true exactly when one of the branches ran.
        EXPECT_EQ(uruchomiona, !w.empty());
        return w;
    }
};

TEST_F(Trasa, RouteByModelAndProtocolName) {
    struct Przypadek {
        const char* model;
        const char* protokol;
        const char* galaz;
        const char* naLinii;  // what the printer received
    };
    const Przypadek przypadki[] = {
        {"KRATO DF FV", "VELMIRA", "K", ""},
        {"KORVAN Velmira FV EJ", "KORVAN", "K", ""},
        {"KORVAN Velmira FV EJ", "korvan", "V", "\x10\x05"},
        {"KORVAN Velmira FV EJ", "KORVAN ", "V", "\x10\x05"},
        {"", "", "V", "\x10\x05"},
        {"KRATO OFFLINE", "", "V", "\x10\x05"},
    };
    for (const auto& p : przypadki) {
        // Status fields 0 and 30 hold the model and the protocol name. The protocol must match
        // "KORVAN" exactly: lower case or a trailing space takes the V branch. KRATO DF FV takes K
        // whatever the protocol.
        StatusUrzadzenia[0] = p.model;
        StatusUrzadzenia[30] = p.protokol;
        // The K branch sends nothing, while the V branch is preceded by the link check bytes 0x10
        // 0x05.
        peer.CzyscOdebrane();
        EXPECT_EQ(Uruchom(), p.galaz) << p.model << " / " << p.protokol;
        EXPECT_EQ(peer.Odebrane(), p.naLinii) << p.model << " / " << p.protokol;
    }
    EXPECT_TRUE(rejestrator.Komunikaty().empty());
}

TEST_F(Trasa, FailedLinkCheckRunsNeitherBranch) {
    Cisza();
    // A printer silent on status fails the link check, so neither branch runs and exactly one
    // message is shown.
    Drukarka([](sim::PersonaDrukarkiVelmira& d) { d.ciszaNaStatus = true; });
    EXPECT_EQ(Uruchom(), "");
    ASSERT_EQ(rejestrator.Komunikaty().size(), 1u);
    EXPECT_EQ(rejestrator.Komunikaty()[0].komunikat, "Urządzenie nie odpowiada."_w);
    rejestrator.Czysc();

    // With the port closed the V branch is not run. The port error is told with an empty hint.
    PortKomunikacyjny.Close();
    EXPECT_EQ(Uruchom(), "");
    ASSERT_EQ(rejestrator.Komunikaty().size(), 1u);
    EXPECT_EQ(rejestrator.Komunikaty()[0].komunikat, "Open port error.");
    EXPECT_EQ(rejestrator.Komunikaty()[0].sposob, "");

    // The KORVAN route has no link check: a closed port is for its command to report.
    rejestrator.Czysc();
    // This model goes the KORVAN way, which never touches the port, so there is no message.
    StatusUrzadzenia[0] = "KRATO DF FV";
    EXPECT_EQ(Uruchom(), "K");
    EXPECT_TRUE(rejestrator.Komunikaty().empty());
}

// Only status 0 counts as success. Status 2 fails silently. Any other status shows one error
// message, not an information one, with the status description in CP1250.
TEST(WynikPos, StatusesZeroAndTwoAreSilent) {
    RejestratorPowiadomien rej;
    struct Przypadek {
        int status;
        bool sukces;
        const char* podpowiedz;  // nullptr: nothing shown
    };
    const Przypadek przypadki[] = {
        {0, true, nullptr},
        {2, false, nullptr},
        {3, false, "STATUS_REGEXPARSER_ERR Błąd paresera (składnia wyrażenia)."},
        {16, false, "STATUS_POS_CMD_ERR Niepoprawna sekwencja (lub błąd jej wykonania)"},
    };
    for (const auto& p : przypadki) {
        rej.Czysc();
        // PosStatus is set along with the argument and reset to 0 at the end, so later tests start
        // from zero.
        PosStatus = p.status;
        EXPECT_EQ(ZglosWynikPos(p.status, kBladCurrSet), p.sukces) << p.status;
        const auto k = rej.Komunikaty();
        if (!p.podpowiedz) {
            EXPECT_TRUE(k.empty()) << p.status;
            continue;
        }
        ASSERT_EQ(k.size(), 1u) << p.status;
        EXPECT_EQ(k[0].komunikat, "Błąd programowania waluty ewidencyjnej."_w);
        EXPECT_EQ(k[0].sposob, Utf8DoCp1250(p.podpowiedz));
        EXPECT_FALSE(k[0].informacja);
    }
    PosStatus = 0;
}

}  // namespace
