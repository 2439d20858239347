// The link check that starts the VELMIRA route of the printer windows: a printer that answers DLE
// but not ENQ is reachable. The ENQ's silence is not told and does not end the action: the
// window's command is sent. Escape in that wait ends the action.
#include <gtest/gtest.h>

#include <functional>

#include "core/device_wait.h"
#include "core/records.h"
#include "printer_ui/daily_report_dialog.h"
#include "printer_ui/goods_check_dialog.h"
#include "printer_ui/printer_fixture.h"
#include "printer_ui/printer_tests_dialog.h"
#include "printer_ui/velmira_main_window.h"

namespace {

class EnqBezOdpowiedzi;

struct Okno {
    const char* nazwa;
    std::function<void(EnqBezOdpowiedzi&)> akcja;
    std::vector<QString> okna;  // the windows it opens
    std::string polecenie;      // the first command frame it sends: parameters + mnemonic
};

class EnqBezOdpowiedzi : public testy::TestDrukarki, public ::testing::WithParamInterface<Okno> {};

TEST_P(EnqBezOdpowiedzi, TheWindowsCommandIsSentAndNothingIsTold) {
    const Okno& o = GetParam();
    DrukarkaVelmira();
    StanVelmira([](sim::PersonaDrukarkiVelmira& d) { d.ciszaNaEnq = true; });
    komunikaty.Czysc();
    o.akcja(*this);
    EXPECT_EQ(modalne, o.okna);
    EXPECT_EQ(komunikaty.Teksty(), std::vector<std::string>{});
    const std::string odebrane = Peer().Odebrane();
    EXPECT_EQ(odebrane.substr(0, 2), "\x10\x05");  // DLE, then ENQ
    const auto r = RozkazyVelmira();
    ASSERT_FALSE(r.empty());
    EXPECT_EQ(r[0].parametry + r[0].mnemonik, o.polecenie);
    EXPECT_EQ(TekstyENQ[0], "-----");
    EXPECT_EQ(TekstyDLE[0], "TAK");
}

INSTANTIATE_TEST_SUITE_P(
    Okna, EnqBezOdpowiedzi,
    ::testing::Values(Okno{"DailyReport", [](EnqBezOdpowiedzi& t) { t.Przycisk(Form10.get(), "BitBtn1"); }, {}, "#r"},
                      Okno{"DatabaseCheck", [](EnqBezOdpowiedzi& t) { t.Przycisk(Form14.get(), "BitBtn3"); }, {}, "4#b"},
                      Okno{"TestReceipt", [](EnqBezOdpowiedzi& t) { t.Przycisk(Form16.get(), "BitBtn1"); }, {}, "0$e"},
                      Okno{"Clock", [](EnqBezOdpowiedzi& t) { t.Menu(Form1.get(), "Programowaniezegara1"); }, {"Form7"}, "#c"}),
    [](const ::testing::TestParamInfo<Okno>& i) { return std::string(i.param.nazwa); });

// Escape in the wait of the ENQ byte ends the action: the link check fails, and the window that
// "Informacje o drukarce" opens after it does not open. Only the Escape is told.
using LaczePoEscape = testy::TestDrukarki;

TEST_F(LaczePoEscape, EscapeInTheEnqWaitFailsTheCheckAndNoWindowOpens) {
    DrukarkaVelmira("KORVAN Velmira", "4.01");
    StanVelmira([](sim::PersonaDrukarkiVelmira& d) { d.ciszaNaEnq = true; });
    komunikaty.Czysc();
    EscapePo("\x05");
    Menu(Form1.get(), "Informacjeodrukarce1");
    EXPECT_EQ(modalne, std::vector<QString>{});
    EXPECT_EQ(komunikaty.Teksty(), std::vector<std::string>{kv::kKomunikatPrzerwano});
    EXPECT_NE(Peer().Odebrane().find("\x10\x05"), std::string::npos);
    EXPECT_EQ(Ladunki().back(), "#v");  // nothing after the check
}

}  // namespace
