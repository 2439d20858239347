#pragma once
// A KORVAN printer of the simulator on a pseudo-terminal, the link open to it, messages recorded.
#include <gtest/gtest.h>

#include <memory>

#include "core/cp1250.h"
#include "core/deadlines.h"
#include "core/port.h"
#include "korvan/frame.h"
#include "sim/korvan_persona.h"
#include "sim/pty_peer.h"
#include "support/recorder.h"
#include "support/temp_dir.h"

class KorvanNaSymulatorze : public ::testing::Test {
protected:
    void SetUp() override {
        persona = sim::NowaPersonaKorvan();
        peer.UstawPersone(persona);
        ASSERT_EQ(PortKomunikacyjny.Open(0, peer.Sciezka().c_str(), 9600), 0);
        PortKomunikacyjny.RodzinaUrzadzenia = 1;
        LicznikRamek = 0;
    }
    void TearDown() override {
        PortKomunikacyjny.Close();
        PortKomunikacyjny.RodzinaUrzadzenia = 0;
        kv::UstawSkaleTerminow(1.0);
        kv::UstawTerminyKlas(0);
        kv::UstawCisze(0);
    }
    // Changes the persona while its thread runs.
    template <class F>
    void Persona(F f) {
        peer.podBlokada([&] { f(*persona); });
    }
    std::vector<sim::ZapytanieKorvan> Zapytania() {
        std::vector<sim::ZapytanieKorvan> z;
        peer.podBlokada([&] { z = persona->zapytania; });
        return z;
    }
    // Silence tests: no wait lasts longer than ms. 1 s at the least while anything is still
    // answered (garbage included), so that it comes in time however loaded the machine.
    static void Cisza(int ms = 1000) { kv::UstawCisze(ms); }

    KatalogTymczasowy dane;
    RejestratorPowiadomien komunikaty;
    sim::PtyPeer peer;
    std::shared_ptr<sim::PersonaKorvan> persona;
};
