#pragma once
// The simulated VELMIRA printer's settings side: header, fiscalisation, VAT rates, clock,
// inspection date, test printouts, displays, accounting currency and its rate, electronic copy,
// document verification and invoice totals. What is programmed is kept and reads back.
//
// Answer layouts (inside ESC "P" ... check digits ESC "\", then the closing "#Z" frame):
//   "#c"   header "1#c", then year;month;day;hour;minute;second; each ended by ";" (the program
//          splits from the sixth character at ";": the header's contents are not known, only
//          its length is pinned by that rule);
//   "$D"   "$D" + symbol + CR;
//   "$B"   on ";" direction "$B" + symbol + CR + rate digits + CR;
//   "$E"   "$E" + free space + CR;
//   "$F"   "$F" + medium flag ";" free space + CR;
//   "22#s" "3#X" + invoice count, then the seven totals each preceded by "/", then "/".
// Programming commands and printouts answer with the closing frame alone. Programmed VAT rates
// read back in the information answer ("23#s"), with two decimals. Fiscalisation of a
// printer that is not fiscal ("23#s" working mode other than "1") makes it fiscal for good. The display-mode
// frame carries no check digits; it is recognised by its form and answered all the same.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "sim/velmira_printer.h"

namespace sim {

struct StanUstawienDrukarki {
    std::array<std::string, 10> naglowek{};  // the lines as received (Mazovia), layout included
    std::string numerKasyNaglowka, kasjerNaglowka;
    std::string nip;  // empty until fiscalised
    std::array<std::string, 7> stawki{};
    std::array<std::string, 6> zegar{"7", "3", "9", "14", "5", "30"};
    std::string dniPrzegladu, tekstPrzegladu;
    std::string waluta = "PLN";
    std::array<std::string, 6> chwilaZmianyWaluty{};
    std::string przeliczanie = "0", kierunek = "0", walutaKursu = "EUR", kurs = "";
    std::string wolnyBufor = "1024";
    std::string nosnik = "1", wolnyNosnik = "65536";
    bool sumyFakturWlaczone = false;
    std::string liczbaFaktur = "3";
    std::array<std::string, 7> sumyFaktur{"100.00", "8.50", "0.00", "0.00", "0.00", "0.00", "12."};
    // The display commands, the test-printout and verification payloads, in order.
    std::vector<std::string> wyswietlacz, wydruki, weryfikacje;
};

// Adds the handlers to the persona's table; the returned state lives as long as the handlers.
// Change it from a test under peer.podBlokada.
std::shared_ptr<StanUstawienDrukarki> DodajObslugiUstawien(PersonaDrukarkiVelmira& persona);

// The VELMIRA printer with the settings handlers, and the display-mode frame without check digits.
class DrukarkaVelmiraZUstawieniami : public PersonaDrukarkiVelmira {
public:
    DrukarkaVelmiraZUstawieniami() : stan(DodajObslugiUstawien(*this)) {}
    void Odbierz(std::string& wejscie, PtyPeer& peer) override;
    std::shared_ptr<StanUstawienDrukarki> stan;
};

}  // namespace sim
