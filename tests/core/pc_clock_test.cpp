// The PC clock: one reading per call, the same seam for every reader.
#include <gtest/gtest.h>

#include "core/pc_clock.h"
#include "core/records.h"
#include "support/moment.h"

namespace {

// Puts back the shared CzasPC and the real clock, so other tests of the program see their start values.
class ZegarKomputera : public ::testing::Test {
protected:
    void TearDown() override {
        UstawZegarKomputera(nullptr);
        CzasPC = zachowany_;
    }

private:
    S_D_SYSTEM_DATE_TIME zachowany_ = CzasPC;
};

TEST_F(ZegarKomputera, ReadsTheClockOnceAndFillsCzasPC) {
    int odczyty = 0;
    UstawZegarKomputera([&] {
        ++odczyty;
        return testy::Chwila(2007, 3, 3, 9, 5, 7);
    });
    EXPECT_EQ(CzasKomputera(), "07-03-03 09:05:07");
    EXPECT_EQ(odczyty, 1);
    const char* oczekiwane[] = {"2007", "3", "3", "9", "5", "7"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(CzasPC[i], oczekiwane[i]) << i;
}

TEST_F(ZegarKomputera, MidnightGivesOneConsistentMoment) {
    // The clock jumps to the next day between readings: one reading keeps date and time together.
    int odczyty = 0;
    UstawZegarKomputera([&] {
        std::tm t{};
        t.tm_year = 124;
        t.tm_mon = 11;
        t.tm_mday = odczyty == 0 ? 31 : 1;
        t.tm_mon = odczyty == 0 ? 11 : 0;
        t.tm_hour = odczyty == 0 ? 23 : 0;
        t.tm_min = odczyty == 0 ? 59 : 0;
        t.tm_sec = odczyty == 0 ? 59 : 0;
        ++odczyty;
        return t;
    });
    EXPECT_EQ(CzasKomputera(), "24-12-31 23:59:59");
}

}  // namespace
