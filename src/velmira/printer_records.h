#pragma once
// Command records of the VELMIRA printer settings: each has one global instance,
// Rekord<TYP>, which a dialog fills before it calls the command that sends it.
#include <array>
#include <string>

#include "core/records.h"

// The receipt header: ten lines (Windows-1250), a centring and a bold flag per line (1 or 0),
// the till number ("001"), the cashier name ("SERWIS") and a text nothing fills.
struct S_D_SETHDR {
    std::array<std::string, 10> Linie{};
    std::array<int, 10> Wysrodkowanie{};
    std::array<int, 10> Pogrubienie{};
    std::string NumerKasy;
    std::string Kasjer;
    std::string Tekst3;
    bool operator==(const S_D_SETHDR&) const = default;
};

// The tax number exactly as the fiscalisation command sends it ("NIP ..." or the number alone).
struct S_D_NIP : RekordTekstowy<1> {
    KV_POLE(Nip, 0)
};

// VAT rates A..G as typed (fields 0..6), till number (7) and cashier name (8).
struct S_D_SETPTU : RekordTekstowy<9> {
    KV_POLE(NumerKasy, 7)
    KV_POLE(Kasjer, 8)
};

// Printer clock: year (two digits), month, day, hour, minute, second (0..5), till number (6),
// cashier name (7).
struct S_D_CLK : RekordTekstowy<8> {
    KV_POLE(Rok, 0)
    KV_POLE(Miesiac, 1)
    KV_POLE(Dzien, 2)
    KV_POLE(Godzina, 3)
    KV_POLE(Minuta, 4)
    KV_POLE(Sekunda, 5)
    KV_POLE(NumerKasy, 6)
    KV_POLE(Kasjer, 7)
};

// Service inspection: days to the next inspection, service text already in Mazovia.
struct S_D_SRVINFO : RekordTekstowy<2> {
    KV_POLE(LiczbaDni, 0)
    KV_POLE(TekstSerwisu, 1)
};
