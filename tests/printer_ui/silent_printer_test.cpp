// A printer of either family that does not answer at all, under every main action of the printer
// windows: the action says "Urządzenie nie odpowiada." once, shows no window of values it did not
// read, and claims nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <functional>

#include "core/cp1250.h"
#include "core/device_wait.h"
#include "forms/question_box.h"
#include "printer_ui/daily_report_dialog.h"
#include "printer_ui/display_dialog.h"
#include "printer_ui/korvan_display_dialog.h"
#include "printer_ui/korvan_main_window.h"
#include "printer_ui/korvan_status_window.h"
#include "printer_ui/periodic_report_dialog.h"
#include "printer_ui/printer_fixture.h"
#include "printer_ui/printer_tests_dialog.h"
#include "printer_ui/vat_rates_dialog.h"
#include "printer_ui/velmira_main_window.h"

namespace {

// Declared ahead so the fixture below can name it as its test parameter before its fields are
// given.
struct Przypadek;

// The fixture adds nothing of its own: TestDrukarki supplies the printer set-up and the simulated
// peer, and the parameter picks one row of the table below.
class CichaDrukarka : public testy::TestDrukarki, public ::testing::WithParamInterface<Przypadek> {};

// One row of the table: the family to connect, the clicks a person makes, and the exact list of
// modal windows expected to open.
struct Przypadek {
    // Also becomes the generated test name, so each must be unique and made of letters and digits
    // only.
    const char* nazwa;
    // True connects a KORVAN printer and false a VELMIRA one, before the peer falls silent.
    bool korvan;
    std::function<void(CichaDrukarka&)> akcja;  // what the person does
    std::vector<QString> okna;                  // the windows it still opens (set-up dialogs)
    // Left null when the shared checks are enough; the test calls it only when it is set.
    std::function<void()> sprawdz = nullptr;    // more to look at afterwards
};

// Connects the chosen family, makes the peer silent, runs the action, then demands exactly one
// error message of the silence kind, with no other message, unexpected window or exception.
TEST_P(CichaDrukarka, TellsSilenceOnceAndClaimsNothing) {
    const Przypadek& p = GetParam();
    if (p.korvan)
        DrukarkaKorvan();
    else
        DrukarkaVelmira();
    // Nothing answers here, so every deadline may be short.
    kv::UstawSkaleTerminow(0.1);
    kv::UstawTerminyKlas(200);
    // Silence is set only after connecting, so the connection itself works and only the action
    // meets a printer that does not answer.
    Peer().UstawZachowanie({.cisza = true});
    // Cleared so that nothing said while connecting counts toward the single expected message.
    komunikaty.Czysc();
    p.akcja(*this);
    // Compared as a whole list: an empty list means no window opened, so a window showing values
    // that were never read fails here.
    EXPECT_EQ(modalne, p.okna);
    const auto k = komunikaty.Komunikaty();
    // ASSERT rather than EXPECT, since k[0] below would be out of range on an empty list; two
    // messages fail too.
    ASSERT_EQ(k.size(), 1u);
    EXPECT_FALSE(k[0].informacja);
    EXPECT_EQ(k[0].komunikat, kv::kKomunikatCisza);
    EXPECT_EQ(k[0].sposob, kv::kSposobCisza);
    // No message box from the forms layer either, so the message counted above is the only thing
    // told.
    EXPECT_TRUE(formy::PokazaneKomunikaty().empty());
    EXPECT_EQ(wyjatki, std::vector<QString>{});
    // Row-specific checks run last, after the shared ones have passed or failed.
    if (p.sprawdz) p.sprawdz();
}

// The last lambda names each case after its row, giving for example
// Akcje/CichaDrukarka.TellsSilenceOnceAndClaimsNothing/VelmiraDisplay.
INSTANTIATE_TEST_SUITE_P(
    Akcje, CichaDrukarka,
    ::testing::Values(
        Przypadek{"VelmiraInformation", false, [](CichaDrukarka& t) { t.Menu(Form1.get(), "Informacjeodrukarce1"); }, {}},
        Przypadek{"VelmiraStatusBytes", false, [](CichaDrukarka& t) { t.Przycisk(Form1.get(), "BitBtn1"); }, {}},
        Przypadek{"VelmiraDailyReport", false, [](CichaDrukarka& t) { t.Przycisk(Form10.get(), "BitBtn1"); }, {}},
        Przypadek{"VelmiraTestReceipt", false, [](CichaDrukarka& t) { t.Przycisk(Form16.get(), "BitBtn1"); }, {}},
        Przypadek{"VelmiraDisplay", false,
                  [](CichaDrukarka& t) {
                      // Two clicks on the same dialog; the silence must still be told only once
                      // across both.
                      t.Przycisk(Form57.get(), "BitBtn1");
                      t.Przycisk(Form57.get(), "BitBtn3");
                  },
                  {}},
        Przypadek{"VelmiraConversion", false, [](CichaDrukarka& t) { t.Menu(Form1.get(), "Przeliczanie1"); }, {}},
        Przypadek{"VelmiraCurrency", false, [](CichaDrukarka& t) { t.Menu(Form1.get(), "ZmianaWalutyEwidencyjnej"); },
                  {"ZmianaWalutyEwidencyjnej"}},
        Przypadek{"VelmiraClock", false, [](CichaDrukarka& t) { t.Menu(Form1.get(), "Programowaniezegara1"); }, {"Form7"}},
        Przypadek{"VelmiraServiceDate", false, [](CichaDrukarka& t) { t.Menu(Form1.get(), "Programowaniedatyprzeglduokresowego1"); }, {"Form8"}},
        Przypadek{"KorvanInformation", true, [](CichaDrukarka& t) { t.Menu(Form77.get(), "Informacjeodrukarce1"); }, {}},
        Przypadek{"KorvanDailyReport", true, [](CichaDrukarka& t) { t.Przycisk(Form10.get(), "BitBtn1"); }, {}},
        Przypadek{"KorvanStatusWindow", true, [](CichaDrukarka& t) { t.Przycisk(Form79.get(), "BitBtn2"); }, {},
                  [] {
                      // The answer field shows the no-answer text and the next field stays dashed,
                      // not an old value.
                      EXPECT_EQ(Form79->Label6->text(), TForm79::kBrakOdpowiedzi);
                      EXPECT_EQ(Form79->Label8->text(), "-----");
                  }},
        Przypadek{"KorvanStatusWindowMechanism", true, [](CichaDrukarka& t) { t.Przycisk(Form79.get(), "BitBtn1"); }, {},
                  [] {
                      // The mechanism button fills a different pair of labels, judged the same
                      // way.
                      EXPECT_EQ(Form79->Label1->text(), TForm79::kBrakOdpowiedzi);
                      EXPECT_EQ(Form79->Label9->text(), "-----");
                  }},
        Przypadek{"KorvanTestReceipt", true, [](CichaDrukarka& t) { t.Przycisk(Form16.get(), "BitBtn1"); }, {}},
        Przypadek{"KorvanDisplay", true,
                  [](CichaDrukarka& t) {
                      t.Przycisk(Form78.get(), "BitBtn1");
                      t.Przycisk(Form78.get(), "BitBtn3");
                  },
                  {}},
        Przypadek{"KorvanCashState", true, [](CichaDrukarka& t) { t.Menu(Form77.get(), "Stankasy1"); }, {}},
        Przypadek{"KorvanConversion", true, [](CichaDrukarka& t) { t.Menu(Form1.get(), "Przeliczanie1"); }, {}},
        Przypadek{"KorvanClock", true, [](CichaDrukarka& t) { t.Menu(Form77.get(), "Programowaniezegara1"); }, {"Form7"}},
        // The rates typed are the ones an earlier read left: the silent printer proves nothing,
        // so there is no question of programming them again.
        Przypadek{"KorvanVatRates", true,
                  [](CichaDrukarka& t) {
                      // Offsets 4 to 10 of StatusFiskalnyDf are set in step with Edit[0] to
                      // Edit[6], so the typed rates equal the stored ones.
                      for (std::size_t i = 0; i < 7; ++i) {
                          StatusFiskalnyDf[4 + i] = "23,00";
                          Form6->Edit[i]->setText("23,00");
                      }
                      // After OK, the check below wants GroupBox1 hidden.
                      t.Przycisk(Form6.get(), "BitBtn1");
                  },
                  {}, [] { EXPECT_FALSE(Form6->GroupBox1->isVisible()); }},
        // "Do" keeps what it held, not the count of daily reports of an earlier read.
        Przypadek{"KorvanPeriodicReportCount", true,
                  [](CichaDrukarka& t) {
                      // A stale count of 145 is left in the status array; the check expects Edit2
                      // to stay empty rather than show it.
                      StatusFiskalnyDf[2] = "145";
                      t.Przycisk(Form12.get(), "RadioButton2");
                  },
                  {}, [] { EXPECT_EQ(Form12->Edit2->text(), ""); }},
        Przypadek{"VelmiraPeriodicReportCount", false,
                  [](CichaDrukarka& t) {
                      // The VELMIRA case leaves 42 at index 5 of StatusUrzadzenia; Edit2 must
                      // again stay empty.
                      StatusUrzadzenia[5] = "42";
                      t.Przycisk(Form12.get(), "RadioButton2");
                  },
                  {}, [] { EXPECT_EQ(Form12->Edit2->text(), ""); }},
        Przypadek{"KorvanServiceDate", true, [](CichaDrukarka& t) { t.Menu(Form77.get(), "Programowaniedatyprzeglduokresowego1"); },
                  {"Form8_df"}}),
    [](const ::testing::TestParamInfo<Przypadek>& i) { return std::string(i.param.nazwa); });

}  // namespace
