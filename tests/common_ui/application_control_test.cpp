// Ending the program and showing the settings window again.
#include <gtest/gtest.h>

#include <QWidget>

#include "common_ui/application_control.h"
#include "core/port.h"
#include "core/records.h"
#include "core/settings.h"
#include "forms/seams.h"
#include "sim/pty_peer.h"
#include "support/qt_app.h"
#include "support/temp_dir.h"

namespace {

class Seams : public ::testing::Test {
protected:
    void SetUp() override {
        testy::Aplikacja();
        formy::PrzywrocSzwy();
    }
    void TearDown() override { formy::PrzywrocSzwy(); }
};

TEST_F(Seams, EndingWithFalseLeavesEverythingOpen) {
    KatalogTymczasowy katalog;
    sim::PtyPeer peer;
    ASSERT_EQ(PortKomunikacyjny.Open(0, peer.Sciezka().c_str(), 9600), 0);
    int konce = 0;
    formy::UstawZakonczenie([&] { ++konce; });
    ZakonczAplikacje(false);
    EXPECT_TRUE(PortKomunikacyjny.IsOpen());
    EXPECT_TRUE(PortKomunikacyjny.SladWlaczony());
    EXPECT_EQ(konce, 0);
    ZakonczAplikacje(true);
    EXPECT_FALSE(PortKomunikacyjny.IsOpen());
    EXPECT_FALSE(PortKomunikacyjny.SladWlaczony());
    EXPECT_EQ(konce, 1);
    // With the port closed already only the end is asked for.
    ZakonczAplikacje(true);
    EXPECT_EQ(konce, 2);
}

TEST_F(Seams, ChoosingAnotherDeviceShowsTheRegisteredSettingsWindow) {
    formy::PokazOknoUstawien();  // none registered: nothing happens
    QWidget ustawienia;
    formy::UstawOknoUstawien(&ustawienia);
    KoniecPrzyAnuluj = 1;
    formy::PokazOknoUstawien();
    EXPECT_TRUE(ustawienia.isVisible());
    EXPECT_EQ(KoniecPrzyAnuluj, 0);
    formy::UstawOknoUstawien(nullptr);
}

}  // namespace
