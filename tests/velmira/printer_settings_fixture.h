#pragma once
// The VELMIRA printer fixture with the settings side of the simulated printer.
#include <memory>
#include <string>
#include <vector>

#include "sim/velmira_printer_settings.h"
#include "velmira_fixture.h"

class UstawieniaDrukarkiTest : public VelmiraTest {
protected:
    UstawieniaDrukarkiTest() { drukarka = persona; }

    sim::StanUstawienDrukarki Stan() {
        sim::StanUstawienDrukarki s;
        peer.podBlokada([&] { s = *persona->stan; });
        return s;
    }
    template <class F>
    void ZmienStan(F f) {
        peer.podBlokada([&] { f(*persona->stan); });
    }
    // Payloads of the frames the printer got, in order.
    std::vector<std::string> Tresci() {
        std::vector<std::string> w;
        for (const auto& r : Rozkazy()) w.push_back(r.payload);
        return w;
    }
    void BladNastepnego(const std::string& kod = "1") {
        Drukarka([&](sim::PersonaDrukarkiVelmira& d) { d.bledy.push_back(kod); });
    }
    // A silent printer; deadlines short enough that the long wait ends quickly.
    void Cisza() {
        kv::UstawSkaleTerminow(0.0003);
        sim::Zachowanie z;
        z.cisza = true;
        peer.UstawZachowanie(z);
    }
    std::vector<Komunikat> Komunikaty() { return rejestrator.Komunikaty(); }

    std::shared_ptr<sim::DrukarkaVelmiraZUstawieniami> persona = std::make_shared<sim::DrukarkaVelmiraZUstawieniami>();
};
