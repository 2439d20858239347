#pragma once
// A simulated cash register of one model code on the line, as detection would leave it, for the
// tests of the register commands. Each fixture says which records its commands fill (cleared
// before and after every test) and may extend the register before it goes on the line.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "core/deadlines.h"
#include "core/port.h"
#include "core/records.h"
#include "sim/pty_peer.h"
#include "sim/register_persona.h"
#include "support/recorder.h"
#include "support/temp_dir.h"

class KasaNaLinii : public ::testing::Test {
protected:
    void SetUp() override { Polacz(1); }
    void TearDown() override {
        PortKomunikacyjny.Close();
        kv::UstawSkaleTerminow(1.0);
        kv::UstawTerminyKlas(0);
        kv::UstawCisze(0);
        WyczyscRekordy();
    }
    virtual void WyczyscRekordy() = 0;
    virtual void PrzygotujKase(sim::PersonaKasy&) {}

    // A register of the model code on the line; ModelKasy as detection would leave it.
    void Polacz(int typ) {
        PortKomunikacyjny.Close();
        // The fixed deadlines are the real ones, so an answer meets them however loaded the
        // machine; a silent register is waited out for the class bound of 1 s.
        kv::UstawSkaleTerminow(1.0);
        kv::UstawTerminyKlas(1000);
        WyczyscRekordy();
        kasa = std::make_shared<sim::PersonaKasy>(typ);
        PrzygotujKase(*kasa);
        peer.UstawPersone(kasa);
        peer.UstawZachowanie({});
        ASSERT_EQ(PortKomunikacyjny.Open(0, peer.Sciezka().c_str(), 9600), 0);
        PortKomunikacyjny.RodzinaUrzadzenia = 2;
        ModelKasy.TypKasy = static_cast<std::uint8_t>(typ);
        peer.CzyscOdebrane();
        rej.Czysc();
    }
    // Commands the register has taken so far.
    std::size_t LiczbaRozkazow() {
        std::size_t n = 0;
        peer.podBlokada([&] { n = kasa->Rozkazy().size(); });
        return n;
    }

    KatalogTymczasowy dane;
    sim::PtyPeer peer;
    RejestratorPowiadomien rej;
    std::shared_ptr<sim::PersonaKasy> kasa;
};
