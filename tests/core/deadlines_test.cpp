// The deadline seam and the table of deadline classes.
#include <gtest/gtest.h>

#include <string>

#include "support/case_name.h"
#include "core/deadlines.h"

namespace {

using kv::Klasa;
using kv::Rodzina;

TEST(Deadlines, ScaleAndPollRule) {
    EXPECT_EQ(kv::Termin(5000), 5000);
    EXPECT_EQ(kv::TerminPolli(500, 2), 7800);  // 500 polls of one 15.6 ms tick
    EXPECT_EQ(kv::TerminPolli(100, 50), 5000);
    kv::UstawSkaleTerminow(0.1);
    EXPECT_EQ(kv::Termin(5000), 500);
    EXPECT_EQ(kv::Termin(1), 1);
    kv::UstawSkaleTerminow(1.0);
}

TEST(Deadlines, ClassBounds) {
    EXPECT_EQ(kv::TerminKlasy(Klasa::Krotka), 15000);
    EXPECT_EQ(kv::TerminKlasy(Klasa::Srednia), 180000);
    EXPECT_GE(kv::TerminKlasy(Klasa::Dluga), 30 * 60 * 1000);
    kv::UstawSkaleTerminow(0.1);
    EXPECT_EQ(kv::TerminKlasy(Klasa::Krotka), 1500);
    kv::UstawSkaleTerminow(1.0);
}

// A test shortens the bound of a silent wait alone: a deadline an answer must meet stays whole.
TEST(Deadlines, ShortenedClassesLeaveTheFixedDeadlinesAlone) {
    kv::UstawTerminyKlas(300);
    EXPECT_EQ(kv::TerminKlasy(Klasa::Krotka), 300);
    EXPECT_EQ(kv::TerminKlasy(Klasa::Dluga), 300);
    EXPECT_EQ(kv::Termin(200), 200);
    EXPECT_EQ(kv::TerminPolli(6000, 2), 93600);
    kv::UstawTerminyKlas(0);
    EXPECT_EQ(kv::TerminKlasy(Klasa::Srednia), 180000);
}

struct Przypadek {
    const char* nazwa;
    Rodzina rodzina;
    std::string polecenie;
    Klasa klasa;
};

class DeadlineClass : public ::testing::TestWithParam<Przypadek> {};

TEST_P(DeadlineClass, OfTheCommandSent) {
    const Przypadek& p = GetParam();
    EXPECT_EQ(kv::KlasaDla(p.rodzina, p.polecenie), p.klasa);
    kv::UstawPolecenie(p.rodzina, p.polecenie);
    EXPECT_EQ(kv::KlasaPolecenia(), p.klasa);
    EXPECT_EQ(kv::TerminPolecenia(), kv::TerminKlasy(p.klasa));
}

const std::string kKasjer = "001\rSERWIS\r";

INSTANTIATE_TEST_SUITE_P(
    Commands, DeadlineClass,
    ::testing::Values(
        Przypadek{"Status", Rodzina::DrukarkaVelmira, "23#s", Klasa::Krotka},
        Przypadek{"Dates", Rodzina::DrukarkaVelmira, "24#s", Klasa::Krotka},
        Przypadek{"Identity", Rodzina::DrukarkaVelmira, "#v", Klasa::Krotka},
        Przypadek{"Clock", Rodzina::DrukarkaVelmira, "09;3;7;14;5;0$c001\rSERWIS\r", Klasa::Krotka},
        Przypadek{"Header", Rodzina::DrukarkaVelmira, "0$fLINIA\r", Klasa::Krotka},
        Przypadek{"ServiceDate", Rodzina::DrukarkaVelmira, "0$o730/123\r", Klasa::Krotka},
        Przypadek{"Drawer", Rodzina::DrukarkaVelmira, "1$d", Klasa::Krotka},
        Przypadek{"GoodsLock", Rodzina::DrukarkaVelmira, "$gCHLEB\rA/", Klasa::Krotka},
        Przypadek{"Currency", Rodzina::DrukarkaVelmira, "$D", Klasa::Krotka},
        Przypadek{"Verification", Rodzina::DrukarkaVelmira, "1;0$jCHLEB", Klasa::Krotka},
        Przypadek{"DailyReport", Rodzina::DrukarkaVelmira, "#r" + kKasjer, Klasa::Srednia},
        Przypadek{"MonthlySummary", Rodzina::DrukarkaVelmira, "07;3;1;07;3;31;7#o" + kKasjer, Klasa::Srednia},
        Przypadek{"TestLine", Rodzina::DrukarkaVelmira, "1;0$lCHLEB\r1\rA/0.01/0.01/0/", Klasa::Srednia},
        Przypadek{"TestReceipt", Rodzina::DrukarkaVelmira, "0;0;0;0;0;0;0;0;0;0;1$y" + kKasjer, Klasa::Srednia},
        Przypadek{"TestDocumentStart", Rodzina::DrukarkaVelmira, "1;0;1;2;0;0;0;0;0;0$h123", Klasa::Srednia},
        Przypadek{"TestDocumentEnd", Rodzina::DrukarkaVelmira, "0$e", Klasa::Srednia},
        Przypadek{"Fiscalisation", Rodzina::DrukarkaVelmira, "1$f1234567890\xFF", Klasa::Srednia},
        Przypadek{"VatRates", Rodzina::DrukarkaVelmira, "7$p23.00/8.00/", Klasa::Srednia},
        Przypadek{"CurrencyChange", Rodzina::DrukarkaVelmira, "24;05;07;12;30;00$CEUR\r", Klasa::Srednia},
        Przypadek{"DatabaseCheck", Rodzina::DrukarkaVelmira, "2#b001\rSERWIS\r", Klasa::Srednia},
        Przypadek{"MonthlyFull", Rodzina::DrukarkaVelmira, "07;3;1;07;3;31;6#o" + kKasjer, Klasa::Dluga},
        Przypadek{"PeriodicByDates", Rodzina::DrukarkaVelmira, "07;1;1;07;3;31;0#o" + kKasjer, Klasa::Dluga},
        Przypadek{"PeriodicSummary", Rodzina::DrukarkaVelmira, "07;1;1;07;3;31;1#o" + kKasjer, Klasa::Dluga},
        Przypadek{"PeriodicByNumbers", Rodzina::DrukarkaVelmira, "16#o1/25/" + kKasjer, Klasa::Dluga},
        Przypadek{"PeriodicSummaryByNumbers", Rodzina::DrukarkaVelmira, "17#o1/25/" + kKasjer, Klasa::Dluga},
        Przypadek{"NoMnemonic", Rodzina::DrukarkaVelmira, "", Klasa::Krotka},
        Przypadek{"RegisterRecord", Rodzina::Kasa, "#p5\xFE" "0\xFE" "CHLEB\t", Klasa::Krotka},
        Przypadek{"RegisterRead", Rodzina::Kasa, "#d5\xFE" "1\t", Klasa::Krotka},
        Przypadek{"RegisterInfo", Rodzina::Kasa, "$z", Klasa::Krotka},
        Przypadek{"RegisterVatRates", Rodzina::Kasa, "#s2300\xFE", Klasa::Srednia},
        Przypadek{"KorvanStatus", Rodzina::DrukarkaKorvan, "!sprn", Klasa::Krotka},
        Przypadek{"KorvanTotals", Rodzina::DrukarkaKorvan, "stot", Klasa::Krotka},
        Przypadek{"KorvanDisplay", Rodzina::DrukarkaKorvan, "dsptxtline", Klasa::Krotka},
        Przypadek{"KorvanDailyReport", Rodzina::DrukarkaKorvan, "dailyrep", Klasa::Srednia},
        Przypadek{"KorvanVatRates", Rodzina::DrukarkaKorvan, "vatset", Klasa::Srednia},
        Przypadek{"KorvanTestLine", Rodzina::DrukarkaKorvan, "trline", Klasa::Srednia},
        Przypadek{"KorvanFiscalisation", Rodzina::DrukarkaKorvan, "fiscalize", Klasa::Srednia},
        Przypadek{"KorvanDatabaseCheck", Rodzina::DrukarkaKorvan, "dbchkline", Klasa::Srednia},
        Przypadek{"KorvanMonthly", Rodzina::DrukarkaKorvan, "monthlyrep", Klasa::Dluga},
        Przypadek{"KorvanPeriodic", Rodzina::DrukarkaKorvan, "periodicrepbydates", Klasa::Dluga},
        Przypadek{"KorvanCashState", Rodzina::DrukarkaKorvan, "cashstaterep", Klasa::Dluga}),
    [](const ::testing::TestParamInfo<Przypadek>& i) { return std::string(i.param.nazwa); });

// Every row of the table says why, and is what the look-up finds for its command.
TEST(DeadlineClassTable, EveryRowIsFoundAndExplained) {
    for (const kv::WierszKlasy& w : kv::TabelaKlas()) {
        EXPECT_FALSE(w.dlaczego.empty()) << w.polecenie;
        EXPECT_NE(w.klasa, Klasa::Krotka) << w.polecenie << ": short commands are not listed";
        EXPECT_EQ(kv::KlasaDla(w.rodzina, w.polecenie), w.klasa) << w.polecenie;
    }
}

TEST(DeadlineClassTable, VelmiraKeyIsTheMnemonicAfterItsNumber) {
    EXPECT_EQ(kv::KluczVelmira("07;3;1;07;3;31;6#o001\r"), "6#o");
    EXPECT_EQ(kv::KluczVelmira("#r001\r"), "#r");
    EXPECT_EQ(kv::KluczVelmira("1;0;1;2;0;0;0;0;0;0$h123"), "0$h");
    EXPECT_EQ(kv::KluczVelmira("0.01/"), "");
    EXPECT_EQ(kv::KluczVelmira("$"), "");
}

}  // namespace
