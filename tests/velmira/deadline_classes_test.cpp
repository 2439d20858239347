// A silent VELMIRA printer or register: every wait without a bound of its own ends at the bound
// of its command's class, counted from the last byte received; an action of several commands
// ends at its first silent one, told once.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "core/deadlines.h"
#include "core/device_wait.h"
#include "core/records.h"
#include "velmira/db_record_io.h"
#include "velmira/printer_queries.h"
#include "velmira/printer_reports.h"
#include "velmira/printer_test_prints.h"
#include "velmira_fixture.h"

namespace {

// Class bounds far enough apart that a wait of the wrong class cannot pass for the right one.
constexpr int kKrotka = 250, kSrednia = 2500, kDluga = 5000;

class KlasyTerminow : public VelmiraTest {
protected:
    void SetUp() override {
        VelmiraTest::SetUp();
        kv::UstawTerminyKlas(kKrotka, kSrednia, kDluga);
        peer.UstawZachowanie({.cisza = true});
    }
    void TearDown() override {
        kv::UstawTerminyKlas(0);
        VelmiraTest::TearDown();
    }
    long long Czas(const std::function<void()>& polecenie) {
        const auto start = std::chrono::steady_clock::now();
        polecenie();
        return MsOd(start);
    }
    std::vector<std::string> Teksty() {
        std::vector<std::string> t;
        for (const auto& k : rejestrator.Komunikaty()) t.push_back(k.komunikat);
        return t;
    }
};

struct Przypadek {
    const char* nazwa;
    std::function<void()> polecenie;
    int termin;  // the bound it must wait
    int dalej;   // the next bound up, which it must not reach (a generous limit for the last)
};

class KlasaPolecenia : public KlasyTerminow, public ::testing::WithParamInterface<Przypadek> {};

TEST_P(KlasaPolecenia, SilenceEndsAtTheBoundOfItsClass) {
    const Przypadek& p = GetParam();
    const long long ms = Czas(p.polecenie);
    EXPECT_GE(ms, p.termin);
    EXPECT_LT(ms, p.dalej);
    EXPECT_EQ(Teksty(), std::vector<std::string>{kv::kKomunikatCisza});
}

INSTANTIATE_TEST_SUITE_P(
    Velmira, KlasaPolecenia,
    ::testing::Values(Przypadek{"DatesQuery", [] { OdczytajDatyDrukarki(); }, kKrotka, kSrednia},
                      Przypadek{"DisplayLine", [] { VlmDisplayLine(101, "Tekst"); }, kKrotka, kSrednia},
                      Przypadek{"RegisterRecord", [] { OdczytRekorduBazy(false, 0, 1); }, kKrotka, kSrednia},
                      Przypadek{"DailyReport", [] { VlmDailyReport(); }, kSrednia, kDluga},
                      Przypadek{"TestLine", [] { VlmTestLines("Chleb", "A"); }, kSrednia, kDluga},
                      Przypadek{"PeriodicReport", [] { VlmPeriodicReportByDates(); }, kDluga, 30000},
                      Przypadek{"MonthlyReport", [] { VlmMonthlyReport(); }, kDluga, 30000}),
    [](const ::testing::TestParamInfo<Przypadek>& i) { return std::string(i.param.nazwa); });

// On model 4 a short wait of the register lasts at least that model's limited read.
TEST_F(KlasyTerminow, RegisterOfModel4WaitsAtLeastItsLimitedRead) {
    kv::UstawSkaleTerminow(0.01);  // 6000 polls: 936 ms
    ModelKasy.TypKasy = 4;
    EXPECT_GE(Czas([] { OdczytRekorduBazy(false, 0, 1); }), kv::TerminPolli(6000, 2));
}

// A byte that comes during the wait starts the bound anew (a printer that has begun to answer).
TEST_F(KlasyTerminow, BoundCountsFromTheLastByte) {
    peer.WyslijPo("x", 200);
    EXPECT_GE(Czas([] { OdczytajDatyDrukarki(); }), 200 + kKrotka);
    EXPECT_TRUE(Teksty().empty());  // something came: not silence
}

// The test receipt is four commands: the first gets no answer, the other three are not sent.
TEST_F(KlasyTerminow, ActionEndsAtItsFirstSilentCommand) {
    kv::UstawTerminyKlas(300);
    TestParagonu("Chleb", "A");
    ASSERT_EQ(Rozkazy().size(), 1u);
    EXPECT_EQ(Rozkazy()[0].payload, "0$e");
    EXPECT_EQ(Teksty(), std::vector<std::string>{kv::kKomunikatCisza});
    // The next action starts afresh.
    peer.UstawZachowanie({});
    TestParagonu("Chleb", "A");
    EXPECT_EQ(Rozkazy().size(), 5u);
}

TEST(CzekanieNaUrzadzenie, XonAndXoffAreNoAnswer) {
    kv::CzekanieNaUrzadzenie czekanie(100, kv::OdOstatniegoBajtu);
    czekanie.Odebrano("\x11\x13");
    EXPECT_FALSE(czekanie.CosOdebrano());
    czekanie.Odebrano("\x11" "A");
    EXPECT_TRUE(czekanie.CosOdebrano());
}

}  // namespace
