// A silent KORVAN printer: the driver's reads end at the bound of their command's class (waited
// for in steps), the quick probes keep their 200 ms, and silence is told once.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "core/deadlines.h"
#include "core/device_wait.h"
#include "korvan/exchange.h"
#include "korvan/krvn_prto_dev.h"
#include "korvan/queries.h"
#include "korvan/report_commands.h"
#include "korvan_commands_fixture.h"

namespace {

constexpr int kKrotka = 250, kSrednia = 2500, kDluga = 5000;

struct Przypadek {
    const char* nazwa;
    const char* komenda;  // the command the printer does not answer
    std::function<int()> polecenie;
    int termin;  // the bound it must wait
    int dalej;   // a bound it must not reach
};

class KlasyTerminowKorvan : public KorvanNaSymulatorze, public ::testing::WithParamInterface<Przypadek> {
protected:
    void SetUp() override {
        KorvanNaSymulatorze::SetUp();
        kv::UstawTerminyKlas(kKrotka, kSrednia, kDluga);
    }
};

TEST_P(KlasyTerminowKorvan, SilenceEndsAtTheBoundOfItsClass) {
    const Przypadek& p = GetParam();
    Persona([&](sim::PersonaKorvan& k) { k.milczace.insert(p.komenda); });
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(p.polecenie(), 0);
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GE(ms, p.termin);
    EXPECT_LT(ms, p.dalej);
    const auto k = komunikaty.Komunikaty();
    ASSERT_EQ(k.size(), 1u);
    EXPECT_EQ(k[0].komunikat, kv::kKomunikatCisza);
}

INSTANTIATE_TEST_SUITE_P(
    Korvan, KlasyTerminowKorvan,
    ::testing::Values(Przypadek{"Totals", "stot", [] { return DfStot(); }, kKrotka, kSrednia},
                      Przypadek{"Display", "dspcmd", [] { return DfDspCmd(1, 0); }, kKrotka, kSrednia},
                      Przypadek{"DailyReport", "dailyrep", [] { return DfDailyRep(); }, kSrednia, kDluga},
                      Przypadek{"CashState", "cashstaterep", [] { return DfCashStateRep(); }, kDluga, 30000}),
    [](const ::testing::TestParamInfo<Przypadek>& i) { return std::string(i.param.nazwa); });

// The device object's commands that print or search first wait by their class, counted from the
// last byte, beyond the link's 5 s; its queries keep the 5 s. Deadlines and the printer's delays
// scaled alike (0.2): the link's wait ends after 1 s, the medium bound is 36 s.
constexpr double kSkala = 0.2;

struct PoznaOdpowiedz {
    const char* nazwa;
    const char* komenda;  // answered late
    int opoznienieMs;     // before scaling
    std::function<int(KrvnPrtoDev&)> operacja;
    int status;           // what the operation leaves: read, or no answer (silence told)
};

class CzekanieUrzadzeniaKorvan : public KorvanPelnyNaSymulatorze,
                                 public ::testing::WithParamInterface<PoznaOdpowiedz> {};

TEST_P(CzekanieUrzadzeniaKorvan, AnswerAfterTheLinksWait) {
    const PoznaOdpowiedz& p = GetParam();
    kv::UstawSkaleTerminow(kSkala);
    Persona([&](sim::PersonaKorvan& k) { k.opoznienia[p.komenda] = static_cast<int>(p.opoznienieMs * kSkala); });
    KrvnPrtoDev dev;
    EXPECT_EQ(p.operacja(dev), p.status);
    EXPECT_EQ(komunikaty.Teksty(), p.status == STATUS_OK ? std::vector<std::string>{} : std::vector<std::string>{kv::kKomunikatCisza});
}

INSTANTIATE_TEST_SUITE_P(
    Korvan, CzekanieUrzadzeniaKorvan,
    ::testing::Values(
        PoznaOdpowiedz{"CurrencyChange", "currset", 8000,
                       [](KrvnPrtoDev& d) { return d.CurrSet("24-05-07 12:30:00", "EUR"); }, STATUS_OK},
        PoznaOdpowiedz{"ReceiptVerification", "trfvverend", 8000,
                       [](KrvnPrtoDev& d) {
                           return d.TrFvVerEnd("26-01-15 10:30", false, "2,30", "12,30", "", "K7X2", "ABC 12345678");
                       },
                       STATUS_OK},
        // The query's answer comes long after its wait, so no load can read it.
        PoznaOdpowiedz{"CurrencyQuery", "currget", 20000, [](KrvnPrtoDev& d) { d.CurrGet(); return PosStatus; },
                       STATUS_REGEXPARSER_ERR}),
    [](const ::testing::TestParamInfo<PoznaOdpowiedz>& i) { return std::string(i.param.nazwa); });

// The quick identification queries keep their own 200 ms, whatever the classes' bounds.
class SzybkieZapytanie : public KorvanNaSymulatorze {};

TEST_F(SzybkieZapytanie, KeepsItsOwnBound) {
    kv::UstawTerminyKlas(5000);
    Persona([](sim::PersonaKorvan& k) { k.milczace.insert("scomm"); });
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(DfScomm(), 0);
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GE(ms, kv::kDfPierwszyBajtSzybkoMs);
    EXPECT_LT(ms, 2500);
}

}  // namespace
