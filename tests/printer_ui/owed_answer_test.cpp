// A VELMIRA printer whose answer comes after the person ended its wait with Escape: the next
// action waits for that answer before it sends anything, so the windows show what a clean read
// shows and a closing command reads its own answer. An answer that may still come past the short
// bound (a command of the medium class) stops the next action: nothing is sent and that is told,
// until its class bound has passed (or the printer is connected again, tests/app).
#include <gtest/gtest.h>

#include <QLabel>
#include <chrono>
#include <map>
#include <thread>

#include "core/cp1250.h"
#include "core/deadlines.h"
#include "core/device_wait.h"
#include "printer_ui/daily_report_dialog.h"
#include "printer_ui/printer_fixture.h"
#include "printer_ui/printer_info_window_new.h"
#include "printer_ui/velmira_main_window.h"

namespace {

using Zegar = std::chrono::steady_clock;

// Escape comes this long into the wait of the command the test names.
constexpr int kEscapeMs = 700;

class ZaleglaOdpowiedzDrukarki : public testy::TestDrukarki {
protected:
    // "Informacje o drukarce" of the VELMIRA window: every label of the window shown, by name
    // (nothing when no window showed). The labels hold "?" before, so a label the showing did not
    // write reads "?".
    std::map<QString, QString> Informacje() {
        for (QLabel* l : Form3_df->findChildren<QLabel*>()) l->setText("?");
        std::map<QString, QString> w;
        PrzyOknie("Form3_df", [&](QDialog& d) {
            for (QLabel* l : d.findChildren<QLabel*>()) w[l->objectName()] = l->text();
        });
        Kliknij(Form1, "Informacjeodrukarce1");
        return w;
    }
    static long long MsOd(Zegar::time_point t) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(Zegar::now() - t).count();
    }
};

// The printer answers "24#s" 1.5 s or 3 s after Escape ended its wait; the item again at once
// shows the same values as a clean read, and only the Escape is told.
TEST_F(ZaleglaOdpowiedzDrukarki, InformationAfterALateAnswerShowsWhatACleanReadShows) {
    for (const int poEscape : {1500, 3000}) {
        SCOPED_TRACE(poEscape);
        DrukarkaVelmira("KORVAN Velmira", "4.01");
        const auto czyste = Informacje();
        ASSERT_EQ(czyste.at("Label30"), "ABC12345678");
        komunikaty.Czysc();
        StanVelmira([&](sim::PersonaDrukarkiVelmira& d) { d.opoznienia["24#s"] = kEscapeMs + poEscape; });
        EscapePo("24#s", kEscapeMs);
        EXPECT_TRUE(Informacje().empty());
        StanVelmira([](sim::PersonaDrukarkiVelmira& d) { d.opoznienia.clear(); });
        EXPECT_EQ(Informacje(), czyste);
        EXPECT_EQ(komunikaty.Teksty(), std::vector<std::string>{kv::kKomunikatPrzerwano});
    }
}

// The printer refuses the closing "243;0$r" (code 5): the refusal is told, also when the "22#s"
// before it was ended with Escape and answered 3 s later, since the closing command waits for
// that answer and reads its own.
TEST_F(ZaleglaOdpowiedzDrukarki, TheClosingCommandsRefusalIsToldAfterALateAnswer) {
    const std::string odmowa = "Id: 01           Kod błędu: 5"_w;
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "no Escape");
        DrukarkaVelmira("KORVAN Velmira", "4.01");
        StanVelmira([&](sim::PersonaDrukarkiVelmira& d) {
            d.UstawObsluge("243;0$r", [](sim::PersonaDrukarkiVelmira& p, const sim::RozkazVelmira&) { return p.Zamkniecie("5"); });
            if (escape) d.opoznienia["22#s"] = kEscapeMs + 3000;
        });
        komunikaty.Czysc();
        if (escape) EscapePo("22#s", kEscapeMs);
        Informacje();
        EXPECT_EQ(Ladunki().back(), "243;0$r");
        std::vector<std::string> teksty{odmowa};
        if (escape) teksty.insert(teksty.begin(), kv::kKomunikatPrzerwano);
        EXPECT_EQ(komunikaty.Teksty(), teksty);
    }
}

// Escape in the wait of a daily report (medium class) on a printer that does not answer it: its
// answer may come until the medium bound, so the next action drains for the short bound and then
// sends nothing, not even the link check's DLE, and says why. Once the medium bound has passed
// the next action goes out at once. The port closed and opened again still owes it.
TEST_F(ZaleglaOdpowiedzDrukarki, AnAnswerThatMayComePastTheShortBoundStopsTheNextAction) {
    constexpr int kKrotka = 300, kSrednia = 2500;
    DrukarkaVelmira();
    StanVelmira([](sim::PersonaDrukarkiVelmira& d) {
        d.UstawObsluge("#r", [](sim::PersonaDrukarkiVelmira&, const sim::RozkazVelmira&) { return std::string(); });
    });
    kv::UstawTerminyKlas(kKrotka, kSrednia, 60000);
    const auto raportPoEscape = [&] {
        EscapePo("#r", kEscapeMs);
        Przycisk(Form10.get(), "BitBtn1");
        ASSERT_EQ(komunikaty.Teksty(), std::vector<std::string>{kv::kKomunikatPrzerwano});
        komunikaty.Czysc();
        Peer().CzyscOdebrane();
    };
    const auto stanDrukarki = [&] {
        komunikaty.Czysc();
        Peer().CzyscOdebrane();
        TekstyDLE.Wyczysc();
        Przycisk(Form1.get(), "BitBtn1");  // the DLE status, after the link check
    };

    raportPoEscape();
    const auto start = Zegar::now();
    Przycisk(Form10.get(), "BitBtn1");
    EXPECT_GE(MsOd(start), kKrotka);
    EXPECT_EQ(Peer().Odebrane(), "");
    const auto k = komunikaty.Komunikaty();
    ASSERT_EQ(k.size(), 1u);
    EXPECT_EQ(k[0].komunikat, kv::kKomunikatZalegla);
    EXPECT_EQ(Cp1250DoUtf8(k[0].komunikat), "Urządzenie nie zakończyło jeszcze przerwanego polecenia. Nic nie zostało wysłane.");
    EXPECT_EQ(Cp1250DoUtf8(k[0].sposob),
              "Poczekaj, aż urządzenie skończy (na przykład wydruk), i powtórz operację. Jeśli urządzenie zostało "
              "wyłączone, połącz się z nim ponownie przez „Wybór urządzenia”.");

    std::this_thread::sleep_for(std::chrono::milliseconds(kSrednia));  // its class bound passes
    stanDrukarki();
    EXPECT_EQ(Peer().Odebrane().substr(0, 1), "\x10");
    EXPECT_EQ(TekstyDLE[0], "TAK");
    EXPECT_EQ(komunikaty.Teksty(), std::vector<std::string>{});

    raportPoEscape();
    ASSERT_EQ(PortKomunikacyjny.Close(), 0);
    ASSERT_EQ(PortKomunikacyjny.Open(0, Peer().Sciezka().c_str(), 9600), 0);  // the same port again
    stanDrukarki();
    EXPECT_EQ(Peer().Odebrane(), "");
    EXPECT_EQ(komunikaty.Teksty(), std::vector<std::string>{kv::kKomunikatZalegla});
}

}  // namespace
