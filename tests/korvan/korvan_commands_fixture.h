#pragma once
// The simulated KORVAN printer with every command of the driver and the device object, and the
// code page back at Windows-1250 after each test.
#include "korvan/code_page.h"
#include "korvan_fixture.h"
#include "sim/korvan_printer_commands.h"

class KorvanPelnyNaSymulatorze : public KorvanNaSymulatorze {
protected:
    void SetUp() override {
        KorvanNaSymulatorze::SetUp();
        Persona([](sim::PersonaKorvan& p) { sim::DodajPoleceniaDrukarkiKorvan(p); });
        StronaKodowa = 2;
    }
    void TearDown() override {
        StronaKodowa = 2;
        KorvanNaSymulatorze::TearDown();
    }
    std::string Stan(const std::string& klucz) {
        std::string w;
        peer.podBlokada([&] { w = persona->stan[klucz]; });
        return w;
    }
    // The last frame the printer received.
    sim::ZapytanieKorvan Ostatnie() {
        auto z = Zapytania();
        return z.empty() ? sim::ZapytanieKorvan{} : z.back();
    }
    // Items of a received frame as one text: code + value + TAB each.
    static std::string Pozycje(const sim::ZapytanieKorvan& z) {
        std::string w;
        for (const auto& p : z.pozycje) w += p.kod + p.wartosc + "\t";
        return w;
    }
};
