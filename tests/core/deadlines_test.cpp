// The deadline seam and the table of deadline classes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/case_name.h"
#include "core/deadlines.h"

namespace {

using kv::Klasa;
using kv::Rodzina;

// Termin multiplies by the global scale but does not let a 1 ms bound fall to 0. TerminPolli
// counts a poll shorter than the 15.6 ms tick as one tick, so 500 × 15.6 = 7800, while 50 ms polls
// count in full, so 100 × 50 = 5000.
TEST(Deadlines, ScaleAndPollRule) {
    EXPECT_EQ(kv::Termin(5000), 5000);
    EXPECT_EQ(kv::TerminPolli(500, 2), 7800);  // 500 polls of one 15.6 ms tick
    EXPECT_EQ(kv::TerminPolli(100, 50), 5000);
    kv::UstawSkaleTerminow(0.1);
    EXPECT_EQ(kv::Termin(5000), 500);
    EXPECT_EQ(kv::Termin(1), 1);
    // The scale is global, so it is put back for the tests that follow.
    kv::UstawSkaleTerminow(1.0);
}

// The scale also applies to class bounds: 15000 at 0.1 gives 1500.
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
    std::string polecenie;  // as the program sends it
    Klasa klasa;            // what its printout or work calls for, stated here
};

class DeadlineClass : public ::testing::TestWithParam<Przypadek> {};

// The pure lookup KlasaDla must agree with the class of the command recorded by UstawPolecenie,
// and the command's bound must equal that class's bound.
TEST_P(DeadlineClass, OfTheCommandSent) {
    const Przypadek& p = GetParam();
    EXPECT_EQ(kv::KlasaDla(p.rodzina, p.polecenie), p.klasa);
    kv::UstawPolecenie(p.rodzina, p.polecenie);
    EXPECT_EQ(kv::KlasaPolecenia(), p.klasa);
    EXPECT_EQ(kv::TerminPolecenia(), kv::TerminKlasy(p.klasa));
}

// A suffix shared by several commands, kept byte for byte as sent.
const std::string kKasjer = "001\rSERWIS\r";
// One-letter aliases keep the long table below readable, one row per line.
constexpr Rodzina V = Rodzina::DrukarkaVelmira, K = Rodzina::Kasa, D = Rodzina::DrukarkaKorvan;
constexpr Klasa Krotka = Klasa::Krotka, Srednia = Klasa::Srednia, Dluga = Klasa::Dluga;

// Every command the program sends, once. Short: a query, a setting or a record the device takes
// at once. Medium: the device prints a short document (a receipt, a check, the change of a
// setting it must record on paper) or searches its electronic copy before it answers. Long: it
// prints a report read from many records and sends nothing meanwhile.
const std::vector<Przypadek>& Polecenia() {
    // A function-local static builds the vector once, so the parameter generator and the table
    // check below read the same rows. In the register rows, adjacent literals such as "\xFE" "01"
    // keep the hexadecimal escape from taking the following digits. The empty command falls to the
    // short class.
    static const std::vector<Przypadek> p = {
        // VELMIRA-protocol printers
        {"Identity", V, "#v", Krotka},
        {"Status", V, "23#s", Krotka},
        {"Dates", V, "24#s", Krotka},
        {"Counters", V, "28#s", Krotka},
        {"ErrorStatus", V, "3#e", Krotka},
        {"ClockRead", V, "#c", Krotka},
        {"Clock", V, "09;3;7;14;5;0$c" + kKasjer, Krotka},
        {"Header", V, "0$fLINIA\r", Krotka},
        {"ServiceDate", V, "0$o730/123\r", Krotka},
        {"Drawer", V, "1$d", Krotka},
        {"DisplayMode", V, "3;1$d", Krotka},
        {"DisplayLine", V, "101$dTekst\r", Krotka},
        {"GoodsLock", V, "$gCHLEB\rA/", Krotka},
        {"Currency", V, "$D", Krotka},
        {"ConversionRead", V, "$B", Krotka},
        {"ConversionSet", V, "1;0$AEUR\r0001234567\r", Krotka},
        {"CopyBuffer", V, "$E", Krotka},
        {"CopyMedium", V, "$F", Krotka},
        {"InvoiceTotalsOn", V, "243;1$r", Krotka},
        {"InvoiceTotals", V, "22#s", Krotka},
        {"InvoiceTotalsOff", V, "243;0$r", Krotka},
        {"DailyReport", V, "#r" + kKasjer, Srednia},
        {"TestCancel", V, "0$e", Srednia},
        {"TestReceiptStart", V, "0$h", Srednia},
        {"TestLine", V, "1;0$lCHLEB\r1\rA/0.01/0.01/0/", Srednia},
        {"TestReceipt", V, "0;0;0;0;0;0;0;0;0;0;1$y" + kKasjer, Srednia},
        {"TestInvoiceStart", V, "1;0;1;2;0;0;0;0;0;0$h123456789012345\r", Srednia},
        {"TestInvoiceEnd", V, "1;0;0;0;0;1$e001\r0.01/0.01/0/", Srednia},
        {"Fiscalisation", V, "1$f1234567890\xFF", Srednia},
        {"VatRates", V, "7$p23.00/8.00/", Srednia},
        {"CurrencyChange", V, "24;05;07;12;30;00$CEUR\r", Srednia},
        {"LockedGoodsCheck", V, "4#b", Srednia},
        {"DatabaseCheckStart", V, "0#b", Srednia},
        {"DatabaseCheckLine", V, "1#bCHLEB\rA/", Srednia},
        {"DatabaseCheckEnd", V, "2#b" + kKasjer, Srednia},
        {"VerificationStart", V, "0$j", Srednia},
        {"VerificationLine", V, "1;0$jCHLEB", Srednia},
        {"VerificationEnd", V, "2;26;01;15;10;30;0$jK7X2\rABC 12345678\r\r2,30/12,30/", Srednia},
        {"DailyReportVerification", V, "26;01;15;10;30$mK7X2\rABC 12345678\r0,00/", Srednia},
        {"MonthlySummary", V, "07;3;1;07;3;31;7#o" + kKasjer, Dluga},
        {"MonthlyFull", V, "07;3;1;07;3;31;6#o" + kKasjer, Dluga},
        {"PeriodicByDates", V, "07;1;1;07;3;31;0#o" + kKasjer, Dluga},
        {"PeriodicSummary", V, "07;1;1;07;3;31;1#o" + kKasjer, Dluga},
        {"PeriodicByNumbers", V, "16#o1/25/" + kKasjer, Dluga},
        {"PeriodicSummaryByNumbers", V, "17#o1/25/" + kKasjer, Dluga},
        {"NoMnemonic", V, "", Krotka},
        // Cash registers
        {"RegisterInfo", K, "$z", Krotka},
        {"RegisterClockRead", K, "$c", Krotka},
        {"RegisterTotals", K, "$t", Krotka},
        {"RegisterVatRead", K, "$s", Krotka},
        {"RegisterFareVatRead", K, "$k", Krotka},
        {"RegisterServiceRead", K, "$i", Krotka},
        {"RegisterHeaderRead", K, "$n", Krotka},
        {"RegisterHeader", K, "#nLINIA\r", Krotka},
        {"RegisterClock", K, "#c26\xFE" "01\xFE" "15\xFE", Krotka},
        {"RegisterFareVat", K, "#k0\xFE" "1\xFE", Krotka},
        {"RegisterServiceDate", K, "$h26\xFE" "01\xFE" "15\xFE" "123\n", Krotka},
        {"RegisterRecord", K, "#p5\xFE" "1\xFE" "CHLEB\t", Krotka},
        {"RegisterGoodsRead", K, "$b5\t", Krotka},
        {"RegisterRecordRead", K, "$r2\xFE" "5\t", Krotka},
        {"RegisterDatabaseState", K, "$w5\t", Krotka},
        {"RegisterDelete", K, "#d5\xFE" "1\t", Krotka},
        {"RegisterVatRates", K, "#s2300\t800\t", Srednia},
        // KORVAN-protocol printers: the driver and the device object
        {"KorvanIdentity", D, "sid", Krotka},
        {"KorvanCommunication", D, "scomm", Krotka},
        {"KorvanTotals", D, "stot", Krotka},
        {"KorvanFiscalStatus", D, "sfsk", Krotka},
        {"KorvanFiscalRecord", D, "fmrecfisc", Krotka},
        {"KorvanStatus", D, "sprn", Krotka},
        {"KorvanStatusNow", D, "!sprn", Krotka},
        {"KorvanMechanism", D, "sdev", Krotka},
        {"KorvanMechanismNow", D, "!sdev", Krotka},
        {"KorvanHeader", D, "hdrset", Krotka},
        {"KorvanHeaderRead", D, "hdrget", Krotka},
        {"KorvanClockRead", D, "rtcget", Krotka},
        {"KorvanClock", D, "rtcset", Krotka},
        {"KorvanServiceDate", D, "maintenance", Krotka},
        {"KorvanDisplayMode", D, "dspcmd", Krotka},
        {"KorvanDisplayLine", D, "dsptxtline", Krotka},
        {"KorvanDisplayText", D, "dsptxt", Krotka},
        {"KorvanSaleCheck", D, "dbchkplu", Krotka},
        {"KorvanDrawer", D, "opendrwr", Krotka},
        {"KorvanCurrency", D, "currget", Krotka},
        {"KorvanConversionRead", D, "currrateget", Krotka},
        {"KorvanConversionSet", D, "currrateset", Krotka},
        {"KorvanCopyBuffer", D, "ecbufinfoget", Krotka},
        {"KorvanCopyMedium", D, "ecmedinfoget", Krotka},
        {"KorvanVerificationStart", D, "trfvverinit", Krotka},
        {"KorvanVerificationLine", D, "trfvverline", Krotka},
        {"KorvanDailyReport", D, "dailyrep", Srednia},
        {"KorvanVatRates", D, "vatset", Srednia},
        {"KorvanFiscalisation", D, "fiscalize", Srednia},
        {"KorvanTestStart", D, "trinit", Srednia},
        {"KorvanTestInvoiceStart", D, "trfvinit", Srednia},
        {"KorvanTestLine", D, "trline", Srednia},
        {"KorvanTestEnd", D, "trend", Srednia},
        {"KorvanTestCancel", D, "prncancel", Srednia},
        {"KorvanDatabaseCheckStart", D, "dbchkstart", Srednia},
        {"KorvanDatabaseCheckLine", D, "dbchkline", Srednia},
        {"KorvanDatabaseCheckEnd", D, "dbchkend", Srednia},
        {"KorvanCurrencyChange", D, "currset", Srednia},
        {"KorvanVerificationEnd", D, "trfvverend", Srednia},
        {"KorvanDailyReportVerification", D, "dailyrepver", Srednia},
        {"KorvanMonthly", D, "monthlyrep", Dluga},
        {"KorvanPeriodicByDates", D, "periodicrepbydates", Dluga},
        {"KorvanPeriodicByNumbers", D, "periodicrepbynumbers", Dluga},
        {"KorvanCashState", D, "cashstaterep", Dluga},
    };
    return p;
}

// Test names come from nazwa, so every nazwa must be unique and contain only letters, digits or
// underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Commands, DeadlineClass, ::testing::ValuesIn(Polecenia()),
                         [](const ::testing::TestParamInfo<Przypadek>& i) { return std::string(i.param.nazwa); });

// Every row of the table says why, and is the class of a command in the list above: a row for a
// command the program does not send would go unchecked.
TEST(DeadlineClassTable, EveryRowIsExplainedAndSent) {
    // Short is the class of any command not listed, so the table holds only medium and long rows.
    // Each row must carry a reason and match some sent command.
    for (const kv::WierszKlasy& w : kv::TabelaKlas()) {
        EXPECT_FALSE(w.dlaczego.empty()) << w.polecenie;
        EXPECT_NE(w.klasa, Klasa::Krotka) << w.polecenie << ": short commands are not listed";
        const bool wyslane = std::any_of(Polecenia().begin(), Polecenia().end(), [&](const Przypadek& p) {
            if (p.rodzina != w.rodzina) return false;
            // A command of this family matches its row directly or in its "!" form, as "!sprn"
            // does for "sprn".
            if (p.rodzina == Rodzina::DrukarkaKorvan) return p.polecenie == w.polecenie || p.polecenie == "!" + std::string(w.polecenie);
            // Other families match by the key KluczVelmira extracts, either whole or by its last
            // two characters, so a row such as "#o" covers "6#o" and every other number before
            // that mnemonic.
            const std::string klucz = kv::KluczVelmira(p.polecenie);
            return klucz == w.polecenie || (klucz.size() >= 2 && klucz.substr(klucz.size() - 2) == w.polecenie);
        });
        EXPECT_TRUE(wyslane) << w.polecenie;
    }
}

// The key is the last number before the two-character mnemonic, together with the mnemonic:
// "...;31;6#o..." gives "6#o", and "...;0;0$h..." gives "0$h". Without a number the key is the
// mnemonic alone. Without a mnemonic, as in "0.01/" or a bare "$", the key is empty.
TEST(DeadlineClassTable, VelmiraKeyIsTheMnemonicAfterItsNumber) {
    EXPECT_EQ(kv::KluczVelmira("07;3;1;07;3;31;6#o001\r"), "6#o");
    EXPECT_EQ(kv::KluczVelmira("#r001\r"), "#r");
    EXPECT_EQ(kv::KluczVelmira("1;0;1;2;0;0;0;0;0;0$h123"), "0$h");
    EXPECT_EQ(kv::KluczVelmira("0.01/"), "");
    EXPECT_EQ(kv::KluczVelmira("$"), "");
}

}  // namespace
