#pragma once
// The fixture of the device detection tests: a simulated device on a pseudo-terminal, every record
// a detection fills empty before and after each test, no device object, messages recorded. The
// deadlines are the real ones: a wait ends as soon as its answer is there, so they cost only the
// silent waits, and the simulator may answer late on a loaded machine. Tests that wait through
// silence shorten them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/detection.h"
#include "core/deadlines.h"
#include "core/port.h"
#include "core/pos_device.h"
#include "core/records.h"
#include "sim/pty_peer.h"
#include "support/recorder.h"
#include "support/temp_dir.h"

class Wykrywanie : public ::testing::Test {
protected:
    void SetUp() override {
        kv::UstawSkaleTerminow(1.0);
        StatusUrzadzenia.Wyczysc();
        StatusKasy.Wyczysc();
        ZegarKasy.Wyczysc();
        TekstyDLE.Wyczysc();
        TekstyENQ.Wyczysc();
        ModelKasy = S_K_DEVICE_TYPE{};
        PortKomunikacyjny.RodzinaUrzadzenia = 0;
        delete PosDevice;
        PosDevice = nullptr;
    }
    void TearDown() override {
        PortKomunikacyjny.Close();
        PortKomunikacyjny.RodzinaUrzadzenia = 0;
        delete PosDevice;
        PosDevice = nullptr;
        ModelKasy = S_K_DEVICE_TYPE{};
        kv::UstawSkaleTerminow(1.0);
        kv::UstawTerminyKlas(0);
    }
    WynikWykrycia Wykryj() { return WykryjUrzadzenie(0, peer.Sciezka(), 9600); }
    std::vector<Komunikat> Bledy() { return rejestrator.Komunikaty(); }

    KatalogTymczasowy dane;
    RejestratorPowiadomien rejestrator;
    sim::PtyPeer peer;
};
