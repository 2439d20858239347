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
#include "velmira/printer_settings.h"
#include "velmira/printer_test_prints.h"
#include "printer_settings_fixture.h"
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
    EXPECT_EQ(rejestrator.Teksty(), std::vector<std::string>{kv::kKomunikatCisza});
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
// The clock starts before the byte is scheduled, so the byte comes 200 ms after it at the earliest.
TEST_F(KlasyTerminow, BoundCountsFromTheLastByte) {
    const auto start = std::chrono::steady_clock::now();
    peer.WyslijPo("x", 200);
    OdczytajDatyDrukarki();
    EXPECT_GE(MsOd(start), 200 + kKrotka);
    // Something came: not silence, but an answer that cannot be read.
    EXPECT_EQ(rejestrator.Teksty(), std::vector<std::string>{kKomunikatZlaOdpowiedzDrukarki});
}

// The test receipt is four commands: the first gets no answer, the other three are not sent.
TEST_F(KlasyTerminow, ActionEndsAtItsFirstSilentCommand) {
    kv::UstawTerminyKlas(300);
    TestParagonu("Chleb", "A");
    ASSERT_EQ(Rozkazy().size(), 1u);
    EXPECT_EQ(Rozkazy()[0].payload, "0$e");
    EXPECT_EQ(rejestrator.Teksty(), std::vector<std::string>{kv::kKomunikatCisza});
    // The next action starts afresh.
    peer.UstawZachowanie({});
    TestParagonu("Chleb", "A");
    EXPECT_EQ(Rozkazy().size(), 5u);
}

// A command that prints before it answers waits by its class, counted from the last byte, even
// where its protocol names the short wait of a query; the queries keep that wait. Deadlines and
// the printer's delays are scaled alike: the short wait ends 1.19 s after the send, the medium
// bound is 36 s, a fiscalisation printed for 8 s is answered after 1.6 s.
constexpr double kSkala = 0.2;

struct PoznaOdpowiedz {
    const char* nazwa;
    const char* klucz;      // the command the printer answers late
    int opoznienieMs;       // its delay before scaling
    std::function<void()> akcja;
    bool przeczytana;                 // the answer is read (else: silence, told once)
    std::vector<std::string> wyslane;  // the commands that reach the printer
};

class KrotkieCzekanie : public UstawieniaDrukarkiTest, public ::testing::WithParamInterface<PoznaOdpowiedz> {};

TEST_P(KrotkieCzekanie, AnswerAfterTheShortWait) {
    const PoznaOdpowiedz& p = GetParam();
    kv::UstawSkaleTerminow(kSkala);
    Rekord<S_D_NIP>.Nip() = "NIP 1234567890";
    Drukarka([&](sim::PersonaDrukarkiVelmira& d) { d.opoznienia[p.klucz] = static_cast<int>(p.opoznienieMs * kSkala); });
    {
        kv::AkcjaUrzadzenia akcja;
        p.akcja();
    }
    std::vector<std::string> wyslane;
    for (const auto& r : Rozkazy()) wyslane.push_back(r.parametry + r.mnemonik);
    EXPECT_EQ(wyslane, p.wyslane);
    std::vector<std::string> teksty;
    for (const auto& k : Komunikaty()) teksty.push_back(k.komunikat);
    // Read: nothing to tell, the error status that follows answered too.
    EXPECT_EQ(teksty, p.przeczytana ? std::vector<std::string>{} : std::vector<std::string>{kv::kKomunikatCisza});
    Rekord<S_D_NIP> = S_D_NIP{};
}

INSTANTIATE_TEST_SUITE_P(
    Velmira, KrotkieCzekanie,
    ::testing::Values(PoznaOdpowiedz{"Fiscalisation", "1$f", 8000,
                                     [] {
                                         VlmFiscalize();
                                         OdczytajKodBledu();
                                     },
                                     true, {"1$f", "3#e"}},
                      // The queries' answers come long after their wait, so no load can read them.
                      PoznaOdpowiedz{"Identity", "#v", 20000,
                                     [] {
                                         IdentyfikacjaDrukarki();
                                         OdczytajInformacjeDrukarki();
                                     },
                                     false, {"#v"}},
                      PoznaOdpowiedz{"Information", "23#s", 20000,
                                     [] {
                                         OdczytajInformacjeDrukarki();
                                         OdczytajDatyDrukarki();
                                     },
                                     false, {"23#s"}}),
    [](const ::testing::TestParamInfo<PoznaOdpowiedz>& i) { return std::string(i.param.nazwa); });

TEST(CzekanieNaUrzadzenie, XonAndXoffAreNoAnswer) {
    kv::CzekanieNaUrzadzenie czekanie(100, kv::OdOstatniegoBajtu);
    czekanie.Odebrano("\x11\x13");
    EXPECT_FALSE(czekanie.CosOdebrano());
    czekanie.Odebrano("\x11" "A");
    EXPECT_TRUE(czekanie.CosOdebrano());
}

}  // namespace
