// Ending the program and showing the settings window again.
#include <gtest/gtest.h>

#include <QWidget>
#include <atomic>
#include <chrono>
#include <thread>

#include "common_ui/application_control.h"
#include "core/port.h"
#include "core/records.h"
#include "core/settings.h"
#include "forms/application.h"
#include "forms/worker.h"
#include "forms/seams.h"
#include "sim/pty_peer.h"
#include "support/bounded_wait.h"
#include "support/seams_fixture.h"
#include "support/temp_dir.h"

namespace {

using Seams = testy::TestSzwow;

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

// A database worker still on the link when the program ends is stopped, and it has finished its
// last exchange before the link closes under it.
TEST_F(Seams, EndingStopsTheDatabaseWorkerBeforeTheLinkCloses) {
    KatalogTymczasowy katalog;
    sim::PtyPeer peer;
    ASSERT_EQ(PortKomunikacyjny.Open(0, peer.Sciezka().c_str(), 9600), 0);
    int konce = 0;
    formy::UstawZakonczenie([&] { ++konce; });
    std::atomic<bool> portPrzyOstatniejWymianie{false};
    std::atomic<bool> skonczyl{false};
    formy::OperacjaOkna praca;
    ASSERT_TRUE(praca.Uruchom([&] {
        testy::CzekajNaZatrzymanie();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));  // the record in hand
        portPrzyOstatniejWymianie = PortKomunikacyjny.IsOpen() != 0;
        skonczyl = true;
    }));
    ZakonczAplikacje(true);
    EXPECT_TRUE(skonczyl);
    EXPECT_TRUE(portPrzyOstatniejWymianie);
    EXPECT_FALSE(PortKomunikacyjny.IsOpen());
    EXPECT_EQ(konce, 1);
    formy::ZatrzymajWatki();
    formy::WznowPoZamknieciu();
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
