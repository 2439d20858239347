// The VELMIRA device object over the simulated printer: each operation with a good answer, an
// error answer (status 2, shown once), an answer that fits no pattern (status 3) and silence.
#include <gtest/gtest.h>

#include <functional>

#include "core/cp1250.h"
#include "core/device_wait.h"
#include "printer_settings_fixture.h"
#include "velmira/velmira_device.h"
#include "support/last_item.h"

namespace {

// Terminates each text field in the payloads the printer receives, as the expected command strings
// show.
const std::string CR = "\x0D";

class UrzadzenieVelmiraTest : public UstawieniaDrukarkiTest {
protected:
    // Every test starts from STATUS_OK, so a test can tell whether an operation wrote PosStatus.
    void SetUp() override {
        UstawieniaDrukarkiTest::SetUp();
        PosStatus = STATUS_OK;
    }
    VlmraPrtoDev dev;
    // Every test calls through this base-class reference, so the operations are checked as
    // CPosDevice offers them.
    CPosDevice& pos = dev;
};

TEST_F(UrzadzenieVelmiraTest, ClockIsThePrinterClockAndLeavesTheStatus) {
    // The 7 set beforehand would be overwritten if RtcGet wrote PosStatus; the test shows it does
    // not.
    PosStatus = 7;
    EXPECT_EQ(pos.RtcGet(), "07-03-09 14:05:30");
    EXPECT_EQ(PosStatus, 7);
}

TEST_F(UrzadzenieVelmiraTest, CurrencyReadAndChange) {
    EXPECT_EQ(pos.CurrGet(), "PLN");
    EXPECT_EQ(PosStatus, STATUS_OK);

    // The date is split into six ';' groups, followed by "$C", the currency and CR. The stored
    // moment of change starts with the year group "24".
    EXPECT_EQ(pos.CurrSet("24-05-07 12:30:00", "EUR"), STATUS_OK);
    EXPECT_EQ(testy::Ostatni(Tresci()), "24;05;07;12;30;00$CEUR" + CR);
    EXPECT_EQ(pos.CurrGet(), "EUR");
    EXPECT_EQ(Stan().chwilaZmianyWaluty[0], "24");

    // An unfilled position of the second still leaves six groups: the second is 0.
    EXPECT_EQ(pos.CurrSet("24-05-07 12:30:0_", "EUR"), STATUS_OK);
    EXPECT_EQ(testy::Ostatni(Tresci()), "24;05;07;12;30;0$CEUR" + CR);
    EXPECT_TRUE(Komunikaty().empty());
}

// An unfilled position inside a group, a different separator or an empty date is refused before
// anything is sent. This differs from an unfilled last position of the second, which is accepted.
// The status is both returned and left in PosStatus, and no message is recorded.
TEST_F(UrzadzenieVelmiraTest, CurrencyChangeWithUnfilledDateSendsNothing) {
    for (const char* d : {"24-05-0_ 12:30:00", "24.05.07 12:30:00", ""}) {
        PosStatus = STATUS_OK;
        EXPECT_EQ(pos.CurrSet(d, "EUR"), STATUS_REGEXPARSER_ERR) << d;
        EXPECT_EQ(PosStatus, STATUS_REGEXPARSER_ERR);
    }
    EXPECT_TRUE(Tresci().empty());
    EXPECT_TRUE(Komunikaty().empty());
}

// A two-letter currency in the reply fits no pattern: parser status, and no message.
TEST_F(UrzadzenieVelmiraTest, CurrencyOfTwoLettersFitsNoPattern) {
    ZmienStan([](sim::StanUstawienDrukarki& s) { s.waluta = "PL"; });
    pos.CurrGet();
    EXPECT_EQ(PosStatus, STATUS_REGEXPARSER_ERR);
    EXPECT_TRUE(Komunikaty().empty());
}

TEST_F(UrzadzenieVelmiraTest, ConversionRateProgrammedAndReadBack) {
    // The two flags go out as 1 and 0, and the rate digits follow the currency, each ended by CR.
    EXPECT_EQ(pos.CurrRateSet(true, false, "EUR", "0001234567"), STATUS_OK);
    EXPECT_EQ(testy::Ostatni(Tresci()), "1;0$AEUR" + CR + "0001234567" + CR);
    bool wl = false, kier = true;
    std::string waluta, kurs;
    EXPECT_EQ(pos.CurrRateGet(wl, kier, waluta, kurs), STATUS_OK);
    EXPECT_TRUE(wl);
    EXPECT_FALSE(kier);
    EXPECT_EQ(waluta, "EUR");
    // The ten digits read back with a comma after the fourth: "0001234567" becomes "0001,234567".
    EXPECT_EQ(kurs, "0001,234567");

    EXPECT_EQ(pos.CurrRateSet(false, true, "USD", "0004000000"), STATUS_OK);
    EXPECT_EQ(pos.CurrRateGet(wl, kier, waluta, kurs), STATUS_OK);
    EXPECT_FALSE(wl);
    EXPECT_TRUE(kier);
    EXPECT_EQ(waluta, "USD");
    EXPECT_EQ(kurs, "0000,000000");  // conversion off: the digits are not taken
}

// Medium "2" and buffer "12a" fit no pattern, so each call returns the parser status and leaves
// its output argument untouched.
TEST_F(UrzadzenieVelmiraTest, ElectronicCopyBufferAndMedium) {
    std::string wolne, nosnik, naNosniku;
    EXPECT_EQ(pos.EcBufInfoGet(wolne), STATUS_OK);
    EXPECT_EQ(wolne, "1024");
    EXPECT_EQ(pos.EcMedInfoGet(nosnik, naNosniku), STATUS_OK);
    EXPECT_EQ(nosnik, "1");
    EXPECT_EQ(naNosniku, "65536");

    ZmienStan([](sim::StanUstawienDrukarki& s) {
        s.nosnik = "2";
        s.wolnyBufor = "12a";
    });
    nosnik = "bez zmian";
    EXPECT_EQ(pos.EcMedInfoGet(nosnik, naNosniku), STATUS_REGEXPARSER_ERR);
    EXPECT_EQ(nosnik, "bez zmian");
    wolne = "bez zmian";
    EXPECT_EQ(pos.EcBufInfoGet(wolne), STATUS_REGEXPARSER_ERR);
    EXPECT_EQ(wolne, "bez zmian");
}

// Every operation that talks to the printer, so that the failure cases run over all of them.
struct Operacja {
    // Label printed with a failing expectation so that the operation can be told apart.
    const char* nazwa;
    // Runs the operation on the given device and returns the status it reports.
    std::function<int(CPosDevice&)> wywolaj;
};

// The output arguments are statics so that the capture-free lambdas can pass them, and they
// outlive each call. They are shared by every call of every list, so their contents after a call
// are not checked. CurrGet returns text, so its entry returns PosStatus instead.
std::vector<Operacja> Operacje() {
    static std::string s1, s2, s3;
    static bool b1, b2;
    static S_D_STOT sumy;
    static const std::string siedem[7] = {"0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00"};
    return {
        {"CurrGet", [](CPosDevice& d) { d.CurrGet(); return PosStatus; }},
        {"CurrSet", [](CPosDevice& d) { return d.CurrSet("24-05-07 12:30:00", "EUR"); }},
        {"CurrRateGet", [](CPosDevice& d) { return d.CurrRateGet(b1, b2, s1, s2); }},
        {"CurrRateSet", [](CPosDevice& d) { return d.CurrRateSet(true, false, "EUR", "0001234567"); }},
        {"EcBufInfoGet", [](CPosDevice& d) { return d.EcBufInfoGet(s1); }},
        {"EcMedInfoGet", [](CPosDevice& d) { return d.EcMedInfoGet(s1, s2); }},
        {"TrFvVerInit", [](CPosDevice& d) { return d.TrFvVerInit(); }},
        {"TrFvVerLine", [](CPosDevice& d) { return d.TrFvVerLine("Mleko", "A"); }},
        {"TrFvVerEnd",
         [](CPosDevice& d) { return d.TrFvVerEnd("26-01-15 10:30", false, "2,30", "12,30", "", "K7X2", "ABC 12345678"); }},
        {"DailyRepVer",
         [](CPosDevice& d) {
             // The same seven zero totals stand for both the sales array and the invoice array.
             return d.DailyRepVer("26-01-15 10:30", "K7X2", "ABC 12345678", "12,30", siedem, siedem, "1", "2", "3");
         }},
        {"InvoiceTotGet", [](CPosDevice& d) { return d.InvoiceTotGet(sumy); }},
    };
}

TEST_F(UrzadzenieVelmiraTest, EveryOperationSucceedsOnAGoodAnswer) {
    for (const auto& op : Operacje()) {
        // The 9 is no status the operations give, so a call that left PosStatus alone would fail
        // the second expectation.
        PosStatus = 9;
        EXPECT_EQ(op.wywolaj(pos), STATUS_OK) << op.nazwa;
        EXPECT_EQ(PosStatus, STATUS_OK) << op.nazwa;
    }
    EXPECT_TRUE(Komunikaty().empty());
}

TEST_F(UrzadzenieVelmiraTest, EveryOperationShowsAnErrorAnswerOnceAndGivesStatus2) {
    for (const auto& op : Operacje()) {
        rejestrator.Czysc();
        // The next command is answered with error 1. The one message joins the closing id and
        // code, and its remedy is the printer's text for that code.
        BladNastepnego("1");
        EXPECT_EQ(op.wywolaj(pos), STATUS_ANSWER_ERR) << op.nazwa;
        EXPECT_EQ(PosStatus, STATUS_ANSWER_ERR) << op.nazwa;
        const auto k = Komunikaty();
        ASSERT_EQ(k.size(), 1u) << op.nazwa;
        EXPECT_EQ(k[0].komunikat, "Id: 01           Kod błędu: 1"_w);
        EXPECT_EQ(k[0].sposob, "Nie zainicjalizowany zegar RTC.");
    }
}

// A closing frame that came whole but cannot be read (its code no number, its id empty) is no
// answer: every operation gives status 3, the commands whose reply is not matched too, and says
// nothing.
TEST_F(UrzadzenieVelmiraTest, EveryOperationGivesStatus3OnAGarbledAnswer) {
    // Each distortion is tried against each operation. The id and error list are reset first, so
    // only one distortion applies at a time.
    const std::pair<const char*, std::function<void(sim::PersonaDrukarkiVelmira&)>> znieksztalcenia[] = {
        {"code no number", [](sim::PersonaDrukarkiVelmira& d) { d.bledy.push_back("x"); }},
        {"empty id", [](sim::PersonaDrukarkiVelmira& d) { d.idZamkniecia.clear(); }},
    };
    for (const auto& [nazwa, znieksztalc] : znieksztalcenia) {
        for (const auto& op : Operacje()) {
            SCOPED_TRACE(std::string(nazwa) + ", " + op.nazwa);
            Drukarka([&](sim::PersonaDrukarkiVelmira& d) {
                d.idZamkniecia = "01";
                d.bledy.clear();
                znieksztalc(d);
            });
            PosStatus = STATUS_OK;
            EXPECT_EQ(op.wywolaj(pos), STATUS_REGEXPARSER_ERR);
            EXPECT_EQ(PosStatus, STATUS_REGEXPARSER_ERR);
        }
    }
    // Restores the id the loop last cleared before checking that no run recorded a message.
    Drukarka([](sim::PersonaDrukarkiVelmira& d) { d.idZamkniecia = "01"; });
    EXPECT_TRUE(Komunikaty().empty());
}

TEST_F(UrzadzenieVelmiraTest, SilenceIsNeverSuccessNorAnOldAnswer) {
    // These two good answers first give the device earlier values that silence must not hand back
    // later.
    std::string waluta = pos.CurrGet();
    ASSERT_EQ(waluta, "PLN");
    std::string wolne;
    ASSERT_EQ(pos.EcBufInfoGet(wolne), STATUS_OK);
    Cisza();
    const std::size_t wyslane = Tresci().size();
    {
        // One action: the first silent operation is told, the later ones are not even sent, but
        // for the command that switches the invoice totals off again, which closes what its
        // operation would have opened.
        kv::AkcjaUrzadzenia akcja;
        for (const auto& op : Operacje()) {
            PosStatus = STATUS_OK;
            EXPECT_EQ(op.wywolaj(pos), STATUS_REGEXPARSER_ERR) << op.nazwa;
        }
        // An empty currency and an untouched buffer argument show that no earlier answer is reused
        // once the printer is silent.
        EXPECT_EQ(pos.CurrGet(), "");
        wolne = "bez zmian";
        pos.EcBufInfoGet(wolne);
        EXPECT_EQ(wolne, "bez zmian");
    }
    // The switch-off command may reach the peer after the action scope ends, so the test waits up
    // to 5000 ms for it.
    ASSERT_TRUE(peer.CzekajNa([](const std::string& s) { return s.find("243;0$r") != std::string::npos; }, 5000));
    const auto t = Tresci();
    // Only commands sent after silence began are compared: the first operation's command and the
    // switch-off of the invoice totals.
    EXPECT_EQ(std::vector<std::string>(t.begin() + static_cast<long>(wyslane), t.end()),
              (std::vector<std::string>{"$D", "243;0$r"}));
    const auto k = Komunikaty();
    ASSERT_EQ(k.size(), 1u);
    EXPECT_EQ(k[0].komunikat, kv::kKomunikatCisza);
    EXPECT_EQ(k[0].sposob, kv::kSposobCisza);
}

TEST_F(UrzadzenieVelmiraTest, MediumAnswerWithoutDataFrameIsNotTheEarlierOne) {
    std::string nosnik, wolne;
    ASSERT_EQ(pos.EcMedInfoGet(nosnik, wolne), STATUS_OK);
    // The printer now closes "$F" without its data frame: the earlier reply must not be cut again.
    Drukarka([](sim::PersonaDrukarkiVelmira& d) {
        // Makes the "$F" handler return a bare closing frame, with no data frame before it.
        d.UstawObsluge("$F", [](sim::PersonaDrukarkiVelmira& p, const sim::RozkazVelmira&) { return p.Zamkniecie(); });
    });
    nosnik = "bez zmian";
    wolne = "bez zmian";
    EXPECT_EQ(pos.EcMedInfoGet(nosnik, wolne), STATUS_REGEXPARSER_ERR);
    EXPECT_EQ(nosnik, "bez zmian");
    EXPECT_EQ(wolne, "bez zmian");
    EXPECT_TRUE(Komunikaty().empty());
}

// Three garbage bytes precede each answer, and the answer then arrives in three pieces 5 ms apart.
// The reader must skip the garbage and join the pieces for all three operations.
TEST_F(UrzadzenieVelmiraTest, GarbageBeforeAndAnAnswerInPieces) {
    sim::Zachowanie z;
    z.smieciPrzed = "xx\x01";
    z.kawalki = 3;
    z.odstepMs = 5;
    peer.UstawZachowanie(z);
    EXPECT_EQ(pos.CurrGet(), "PLN");
    EXPECT_EQ(PosStatus, STATUS_OK);
    EXPECT_EQ(pos.RtcGet(), "07-03-09 14:05:30");
    std::string nosnik, wolne;
    EXPECT_EQ(pos.EcMedInfoGet(nosnik, wolne), STATUS_OK);
    EXPECT_TRUE(Komunikaty().empty());
}

TEST_F(UrzadzenieVelmiraTest, GarbageInsteadOfAnAnswer) {
    // The scripted peer answers the "\x1B\\" request only with bytes that form no frame, so the
    // wait runs to this shortened class bound.
    kv::UstawTerminyKlas(600);  // garbage does not end the wait: its bound, kept short here
    UstawOdpowiedz("\x01\x02 smieci \x7F");
    std::string wolne = "bez zmian";
    EXPECT_EQ(pos.EcBufInfoGet(wolne), STATUS_REGEXPARSER_ERR);
    EXPECT_EQ(wolne, "bez zmian");
    EXPECT_TRUE(Komunikaty().empty());
}

// A closed port returns the parser status, leaves the output argument alone and records one port
// message.
TEST_F(UrzadzenieVelmiraTest, ClosedPortIsNoAnswer) {
    PortKomunikacyjny.Close();
    std::string wolne = "bez zmian";
    EXPECT_EQ(pos.EcBufInfoGet(wolne), STATUS_REGEXPARSER_ERR);
    EXPECT_EQ(wolne, "bez zmian");
    ASSERT_EQ(Komunikaty().size(), 1u);
    EXPECT_EQ(Komunikaty()[0].komunikat, "Open port error.");
}

// Tax letter A is sent as code 0 and G as 6. For lowercase "a" and for "H" the code is empty. Date
// groups keep their digits as given, so "6-1-15 9:05" becomes "6;1;15;9;05". The flag follows as 0
// or 1, then the two ids and the invoice number, each ended by CR. An empty invoice number leaves
// an empty field. The two amounts end with '/', and dots are kept.
TEST_F(UrzadzenieVelmiraTest, ReceiptVerificationPayloads) {
    EXPECT_EQ(pos.TrFvVerInit(), STATUS_OK);
    EXPECT_EQ(pos.TrFvVerLine("Mleko", "A"), STATUS_OK);
    EXPECT_EQ(pos.TrFvVerLine("Chleb", "G"), STATUS_OK);
    EXPECT_EQ(pos.TrFvVerLine("Ser", "a"), STATUS_OK);
    EXPECT_EQ(pos.TrFvVerLine("Ser", "H"), STATUS_OK);
    EXPECT_EQ(pos.TrFvVerEnd("26-01-15 10:30", false, "2,30", "12,30", "", "K7X2", "ABC 12345678"), STATUS_OK);
    EXPECT_EQ(pos.TrFvVerEnd("6-1-15 9:05", true, "2.30", "12.30", "FV/1", "K", "ABC 12345678"), STATUS_OK);
    const auto w = Stan().weryfikacje;
    ASSERT_EQ(w.size(), 7u);
    EXPECT_EQ(w[0], "0$j");
    EXPECT_EQ(w[1], "1;0$jMleko");
    EXPECT_EQ(w[2], "1;6$jChleb");
    EXPECT_EQ(w[3], "1;$jSer");
    EXPECT_EQ(w[4], "1;$jSer");
    EXPECT_EQ(w[5], "2;26;01;15;10;30;0$jK7X2" + CR + "ABC 12345678" + CR + CR + "2,30/12,30/");
    EXPECT_EQ(w[6], "2;6;1;15;9;05;1$jK" + CR + "ABC 12345678" + CR + "FV/1" + CR + "2.30/12.30/");
}

// An unfilled year or minute position is refused before sending, with no message.
TEST_F(UrzadzenieVelmiraTest, VerificationWithUnfilledDateSendsNothing) {
    const std::string siedem[7] = {"0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00"};
    EXPECT_EQ(pos.TrFvVerEnd("26-01-1_ 10:30", false, "2,30", "12,30", "", "K7X2", "ABC 12345678"),
              STATUS_REGEXPARSER_ERR);
    EXPECT_EQ(pos.DailyRepVer("26-01-15 10_30", "K", "ABC 12345678", "0,00", siedem, siedem, "1", "2", "3"),
              STATUS_REGEXPARSER_ERR);
    EXPECT_TRUE(Tresci().empty());
    EXPECT_TRUE(Komunikaty().empty());
}

// Each argument holding CR or '/', where that character separates its fields, is refused before
// sending. Each refusal records a message, six in all.
TEST_F(UrzadzenieVelmiraTest, ArgumentHoldingItsFieldSeparatorIsRefused) {
    const std::string siedem[7] = {"0,00", "0,00", "0/00", "0,00", "0,00", "0,00", "0,00"};
    const std::string dobre[7] = {"0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00"};
    EXPECT_EQ(pos.CurrSet("24-05-07 12:30:00", "EU\x0D"), STATUS_REGEXPARSER_ERR);
    EXPECT_EQ(pos.CurrRateSet(true, false, "EUR", "00012\x0D"), STATUS_REGEXPARSER_ERR);
    EXPECT_EQ(pos.TrFvVerEnd("26-01-15 10:30", false, "2/30", "12,30", "", "K7X2", "ABC 12345678"),
              STATUS_REGEXPARSER_ERR);
    EXPECT_EQ(pos.TrFvVerEnd("26-01-15 10:30", false, "2,30", "12,30", "", "K7\x0D", "ABC 12345678"),
              STATUS_REGEXPARSER_ERR);
    EXPECT_EQ(pos.DailyRepVer("26-01-15 10:30", "K", "ABC 12345678", "0,00", siedem, dobre, "1", "2", "3"),
              STATUS_REGEXPARSER_ERR);
    EXPECT_EQ(pos.DailyRepVer("26-01-15 10:30", "K", "ABC 12345678", "0,00", dobre, dobre, "1/", "2", "3"),
              STATUS_REGEXPARSER_ERR);
    EXPECT_TRUE(Tresci().empty());
    EXPECT_EQ(Komunikaty().size(), 6u);
}

// The date is sent as five groups before "$m", then the two ids ended by CR. After them come the
// seven sales values, the seven invoice values, the total and the three counts, each ended by '/'.
TEST_F(UrzadzenieVelmiraTest, DailyReportVerificationPayload) {
    const std::string sprzedaz[7] = {"1,00", "2,00", "0,00", "0,00", "0,00", "0,00", "0,00"};
    const std::string faktury[7] = {"0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "3,00"};
    EXPECT_EQ(pos.DailyRepVer("26-01-15 23:59", "K7X2", "ABC 12345678", "6,00", sprzedaz, faktury, "12", "345", "6"),
              STATUS_OK);
    EXPECT_EQ(testy::Ostatni(Stan().weryfikacje),
              "26;01;15;23;59$mK7X2" + CR + "ABC 12345678" + CR +
                  "1,00/2,00/0,00/0,00/0,00/0,00/0,00/0,00/0,00/0,00/0,00/0,00/0,00/3,00/6,00/12/345/6/");
}

class SumyFakturTest : public UrzadzenieVelmiraTest {
protected:
    // Fields 0 and 9 are marked so that the tests can see InvoiceTotGet never writes them.
    void SetUp() override {
        UrzadzenieVelmiraTest::SetUp();
        sumy.Wyczysc();
        sumy[0] = "nie ruszane";
        sumy[9] = "nie ruszane";
    }
    S_D_STOT sumy;
};

TEST_F(SumyFakturTest, TotalsFillFieldsOneToEight) {
    // Three commands are sent: switch the totals on, read them, switch them off. The printer is
    // left with them off. Fields 1 to 8 are filled, and the marked ends are untouched.
    EXPECT_EQ(pos.InvoiceTotGet(sumy), STATUS_OK);
    const char* oczekiwane[] = {"nie ruszane", "100.00", "8.50", "0.00", "0.00", "0.00", "0.00", "12.", "3", "nie ruszane"};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(sumy[i], oczekiwane[i]) << i;
    const auto t = Tresci();
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0], "243;1$r");
    EXPECT_EQ(t[1], "22#s");
    EXPECT_EQ(t[2], "243;0$r");
    EXPECT_FALSE(Stan().sumyFakturWlaczone);
}

TEST_F(SumyFakturTest, TotalsOfTheWrongFormLeaveTheRecord) {
    struct Przypadek {
        int pole;  // 0 the count, 1..7 totals A..G
        const char* tekst;
    };
    // Each case puts one wrong value into an otherwise default state: three decimals, no integer
    // part, a five-digit count, or no decimals. The record stays as it was, the switch-off is
    // still the last command, and no message is recorded.
    for (auto p : {Przypadek{1, "1.234"}, Przypadek{3, ".50"}, Przypadek{0, "12345"}, Przypadek{6, "12"}}) {
        ZmienStan([&](sim::StanUstawienDrukarki& s) {
            // Resetting the whole state keeps the previous case's wrong value out of this one.
            s = sim::StanUstawienDrukarki{};
            if (p.pole == 0)
                s.liczbaFaktur = p.tekst;
            else
                s.sumyFaktur[p.pole - 1] = p.tekst;
        });
        const S_D_STOT przed = sumy;
        EXPECT_EQ(pos.InvoiceTotGet(sumy), STATUS_REGEXPARSER_ERR) << p.tekst;
        EXPECT_EQ(sumy, przed);
        EXPECT_EQ(testy::Ostatni(Tresci()), "243;0$r");
    }
    EXPECT_TRUE(Komunikaty().empty());
}

TEST_F(SumyFakturTest, ThreeDecimalsInTheLastTotalAreCutByTheFreeTail) {
    // Three decimals in the last total still pass. Only "123.45" lands in field 7.
    ZmienStan([](sim::StanUstawienDrukarki& s) { s.sumyFaktur[6] = "123.456"; });
    EXPECT_EQ(pos.InvoiceTotGet(sumy), STATUS_OK);
    EXPECT_EQ(sumy[7], "123.45");
}

TEST_F(SumyFakturTest, ErrorOnSwitchingOnSkipsTheReadButSwitchesOff) {
    // An error on switching on skips the read ("22#s" is never sent) but still switches off. Field
    // 1 keeps the value cleared in SetUp, and one message is recorded.
    BladNastepnego("1");
    EXPECT_EQ(pos.InvoiceTotGet(sumy), STATUS_ANSWER_ERR);
    const auto t = Tresci();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0], "243;1$r");
    EXPECT_EQ(t[1], "243;0$r");
    EXPECT_EQ(sumy[1], "");
    EXPECT_EQ(Komunikaty().size(), 1u);
}

TEST_F(SumyFakturTest, ErrorOnSwitchingOffAfterAGoodRead) {
    Drukarka([](sim::PersonaDrukarkiVelmira& d) {
        // Only the switch-off command gets error 1. The totals already read stay in the record,
        // yet the call returns status 2 with one message.
        d.UstawObsluge("243;0$r", [](sim::PersonaDrukarkiVelmira& p, const sim::RozkazVelmira&) {
            return p.Zamkniecie("1");
        });
    });
    EXPECT_EQ(pos.InvoiceTotGet(sumy), STATUS_ANSWER_ERR);
    EXPECT_EQ(sumy[1], "100.00");
    EXPECT_EQ(sumy[8], "3");
    EXPECT_EQ(Komunikaty().size(), 1u);
}

TEST_F(UrzadzenieVelmiraTest, DeletedThroughTheInterface) {
    // Deleting through the base pointer checks that the device can be owned and destroyed as a
    // CPosDevice.
    CPosDevice* d = new VlmraPrtoDev;
    EXPECT_EQ(d->RtcGet(), "07-03-09 14:05:30");
    delete d;
}

}  // namespace
