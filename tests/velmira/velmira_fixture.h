#pragma once
// A VELMIRA printer on a pseudo-terminal, the link open to it, a recorder for messages. Records
// that the commands fill start empty in every test. Deadlines are the real ones: a wait ends as
// soon as its answer is there, so they cost only the silent waits, and a loaded machine may run
// the simulator late. A test that waits through silence shortens them (Cisza).
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "core/deadlines.h"
#include "core/port.h"
#include "core/records.h"
#include "sim/pty_peer.h"
#include "sim/velmira_printer.h"
#include "support/recorder.h"
#include "support/temp_dir.h"

class VelmiraTest : public ::testing::Test {
protected:
    void SetUp() override {
        kv::UstawSkaleTerminow(1.0);
        peer.UstawPersone(drukarka);
        ASSERT_EQ(PortKomunikacyjny.Open(0, peer.Sciezka().c_str(), 9600), 0);
        PortKomunikacyjny.RodzinaUrzadzenia = 0;
        BladUrzadzenia.Wyczysc();
        StatusUrzadzenia.Wyczysc();
        TekstyDLE.Wyczysc();
        TekstyENQ.Wyczysc();
        ModelKasy.TypKasy = 0;
    }
    void TearDown() override {
        PortKomunikacyjny.Close();
        kv::UstawSkaleTerminow(1.0);
        kv::UstawTerminyKlas(0);
        kv::UstawCisze(0);
        ModelKasy.TypKasy = 0;
    }
    // A test whose device stays silent (or sends an answer the reader does not take): no wait
    // lasts longer than ms. 1 s at the least while anything is still answered, so that an
    // answer comes in time however loaded the machine.
    static void Cisza(int ms = 1000) { kv::UstawCisze(ms); }
    // Changes the simulated printer's state on the peer's thread.
    template <class F>
    void Drukarka(F f) {
        peer.podBlokada([&] { f(*drukarka); });
    }
    std::vector<sim::RozkazVelmira> Rozkazy() {
        std::vector<sim::RozkazVelmira> r;
        Drukarka([&](sim::PersonaDrukarkiVelmira& d) { r = d.rozkazy; });
        return r;
    }
    void UstawOdpowiedz(const std::string& bajty, sim::Zachowanie z = {}) {
        peer.UstawPersone(std::make_shared<sim::PersonaSkryptowa>(
            std::vector<sim::PersonaSkryptowa::Krok>{{"\x1B\\", bajty, z}}));
    }
    static long long MsOd(std::chrono::steady_clock::time_point t) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t).count();
    }

    KatalogTymczasowy dane;
    sim::PtyPeer peer;
    RejestratorPowiadomien rejestrator;
    std::shared_ptr<sim::PersonaDrukarkiVelmira> drukarka = std::make_shared<sim::PersonaDrukarkiVelmira>();
};
