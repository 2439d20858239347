// Printer reports and database checks: payloads on the wire, answers and errors.
#include <gtest/gtest.h>

#include "core/cp1250.h"
#include "core/device_wait.h"
#include "core/text.h"
#include "velmira/printer_reports.h"
#include "velmira_fixture.h"
#include "support/last_item.h"

namespace {

using Drk = sim::PersonaDrukarkiVelmira;
// Joined with + into expected payloads, where it ends the till and cashier fields.
const std::string CR = "\r";

// The report records are shared between tests, so each is cleared before the fixture's own SetUp
// work is built on.
class PrinterReports : public VelmiraTest {
protected:
    void SetUp() override {
        VelmiraTest::SetUp();
        Rekord<S_D_FSK_REP>.Wyczysc();
        Rekord<S_D_DBREPRS>.Wyczysc();
        Rekord<S_D_DBREP>.Wyczysc();
    }
    // Returns an empty string when nothing was sent, so the check fails cleanly instead of calling
    // back() on an empty list.
    std::string OstatniPayload() {
        auto r = Rozkazy();
        return r.empty() ? std::string() : r.back().payload;
    }
};

// Date reports send the six date fields joined by ';', then a number set by the report type,
// before "#o"; number reports send fields 6 and 7 joined by '/'. Every report ends with till and
// cashier, each followed by CR.
TEST_F(PrinterReports, ReportPayloads) {
    auto& f = Rekord<S_D_FSK_REP>;
    f.pola = {"07", "3", "1", "07", "3", "31", "1", "25"};
    const std::pair<void (*)(), std::string> przypadki[] = {
        {VlmDailyReport, "#r001" + CR + "SERWIS" + CR},
        {VlmMonthlyReport, "07;3;1;07;3;31;6#o001" + CR + "SERWIS" + CR},
        {VlmMonthlySummary, "07;3;1;07;3;31;7#o001" + CR + "SERWIS" + CR},
        {VlmPeriodicReportByDates, "07;3;1;07;3;31;0#o001" + CR + "SERWIS" + CR},
        {VlmPeriodicSummaryByDates, "07;3;1;07;3;31;1#o001" + CR + "SERWIS" + CR},
        {VlmPeriodicReportByNumbers, "16#o1/25/001" + CR + "SERWIS" + CR},
        {VlmPeriodicSummaryByNumbers, "17#o1/25/001" + CR + "SERWIS" + CR},
    };
    for (const auto& [rozkaz, payload] : przypadki) {
        rozkaz();
        EXPECT_EQ(OstatniPayload(), payload);
        EXPECT_TRUE(testy::Ostatni(Rozkazy()).sumaPoprawna);
    }
    EXPECT_TRUE(rejestrator.Komunikaty().empty());
}

// Scaling the time limits down lets the silent case end well inside 5 seconds while still giving
// exactly one silence message.
TEST_F(PrinterReports, ReportErrorShownOnceAndSilenceEndsWithinTheBound) {
    Drukarka([](Drk& d) { d.bledy.push_back("41"); });
    VlmDailyReport();
    auto k = rejestrator.Komunikaty();
    ASSERT_EQ(k.size(), 1u);
    EXPECT_EQ(k[0].komunikat, "Id: 01           Kod błędu: 41"_w);
    rejestrator.Czysc();
    kv::UstawTerminyKlas(300);  // the daily report's bound (3 minutes): 300 ms
    peer.UstawZachowanie({0, 1, 0, true, ""});
    const auto start = std::chrono::steady_clock::now();
    VlmDailyReport();
    EXPECT_LT(MsOd(start), 5000);
    kv::UstawTerminyKlas(0);
    k = rejestrator.Komunikaty();
    ASSERT_EQ(k.size(), 1u);
    EXPECT_EQ(k[0].komunikat, kv::kKomunikatCisza);
}

TEST_F(PrinterReports, ClosedPortSendsNothing) {
    PortKomunikacyjny.Close();
    VlmDailyReport();
    auto k = rejestrator.Komunikaty();
    ASSERT_EQ(k.size(), 1u);
    EXPECT_EQ(k[0].komunikat, "Open port error.");
}

TEST_F(PrinterReports, GoodsLockQuery) {
    auto& r = Rekord<S_D_DBREPRS>;
    r[0] = "Śledź łosoś"_w;
    r[1] = "B";
    Drukarka([](Drk& d) { d.statusG = "1"; d.stawkaG = "8.00"; });
    RaportBazyDrukarki();
    EXPECT_EQ(r[2], "1");
    EXPECT_EQ(r[3], "8.00");
    EXPECT_EQ(OstatniPayload(), "$g" + Win1250ToMazovia(r[0]) + CR + "B/");
    EXPECT_NE(Win1250ToMazovia(r[0]), r[0]);
    Drukarka([](Drk& d) { d.bledy.push_back("20"); });
    RaportBazyDrukarki();
    EXPECT_EQ(r[2], "1");
    EXPECT_EQ(r[3], "8.00");
    EXPECT_EQ(rejestrator.Komunikaty().size(), 1u);
}

// A newline, CR or 600-character name is refused by both commands, each adding one message per
// round. The short sleep gives any stray frame time to arrive before checking that the printer got
// nothing.
TEST_F(PrinterReports, GoodsNameThatCannotTravelIsRefused) {
    for (std::string nazwa : {std::string("ab\ncd"), std::string("ab\rcd"), std::string(600, 'x')}) {
        Rekord<S_D_DBREPRS>[0] = nazwa;
        rejestrator.Czysc();
        RaportBazyDrukarki();
        EXPECT_EQ(rejestrator.Komunikaty().size(), 1u);
        Rekord<S_D_DBREP>.pola = {"1", nazwa, "A", "001", "SERWIS"};
        VlmDbControl();
        EXPECT_EQ(rejestrator.Komunikaty().size(), 2u);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(Rozkazy().empty());
}

// The step in field 0 picks the payload: 0 and 4 send the bare command, 1 adds the recoded name
// and rate letter, 2 adds till and cashier. Steps "3", empty and "44" send nothing, which the
// count after a short wait confirms.
TEST_F(PrinterReports, DatabaseCheckSteps) {
    auto& r = Rekord<S_D_DBREP>;
    r.pola = {"4", "Mąka"_w, "A", "001", "SERWIS"};
    VlmDbControl();
    EXPECT_EQ(OstatniPayload(), "4#b");
    r[0] = "0";
    VlmDbControl();
    EXPECT_EQ(OstatniPayload(), "0#b");
    r[0] = "1";
    VlmDbControl();
    EXPECT_EQ(OstatniPayload(), "1#b" + Win1250ToMazovia("Mąka"_w) + CR + "A/");
    r[0] = "2";
    VlmDbControl();
    EXPECT_EQ(OstatniPayload(), "2#b001" + CR + "SERWIS" + CR);
    const auto ile = Rozkazy().size();
    for (const char* krok : {"3", "", "44"}) {
        r[0] = krok;
        VlmDbControl();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(Rozkazy().size(), ile);
}

}  // namespace
