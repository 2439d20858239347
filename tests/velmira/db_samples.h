#pragma once
// Sample database records for round trips: every field distinct and in the form a reader
// leaves it (amounts with a point and two decimals, VAT letters, two-digit dates, Polish names).
// The form of a field is told by its name here, not taken from the layout under test, so a
// layout that gives a field the wrong form fails the round trip instead of agreeing with itself.
#include <string>
#include <string_view>
#include <vector>

#include "core/cp1250.h"
#include "velmira/db_records.h"

enum class PostacProbki { Tekst, Nazwa, Kwota, Ilosc, Kurs, PTU, Data };

inline PostacProbki PostacPolaPoNazwie(std::string_view n) {
    auto zaczyna = [&](std::string_view p) { return n.substr(0, p.size()) == p; };
    if (n == "Nazwa" || n == "Marka") return PostacProbki::Nazwa;
    if (n == "Ilosc" || n == "IloscSprzedana") return PostacProbki::Ilosc;
    if (n == "Kurs") return PostacProbki::Kurs;
    if (n == "StawkaPTU") return PostacProbki::PTU;
    if (n == "RokSprzedazy" || n == "MiesiacSprzedazy" || n == "DzienSprzedazy") return PostacProbki::Data;
    if (n == "Cena" || n == "Wartosc" || n == "WartoscSprzedazy" || n == "Wplaty" || n == "Wyplaty" ||
        n == "Utarg" || n == "StanKasy" || zaczyna("Kwota") || zaczyna("Obrot") || zaczyna("Oplaty") ||
        zaczyna("Doplaty"))
        return PostacProbki::Kwota;
    return PostacProbki::Tekst;  // numbers, counts, flags, codes, barcode, password, working time
}

inline std::vector<std::string> PrzykladowyRekord(const kv::baza::UkladRekordu& u, int numer) {
    std::vector<std::string> p(u.LiczbaPol());
    for (std::uint8_t i = 0; i < p.size(); ++i) {
        const std::string n = std::to_string(i);
        switch (PostacPolaPoNazwie(u.nazwy[i])) {
            case PostacProbki::Nazwa: p[i] = "Żółć ĄĘ "_w + n; break;
            case PostacProbki::Kwota: p[i] = n + ".25"; break;
            case PostacProbki::Ilosc: p[i] = n + ".500"; break;
            case PostacProbki::Kurs: p[i] = "4.25" + std::to_string(10 + i); break;
            case PostacProbki::PTU: p[i] = std::string(1, static_cast<char>('A' + i % 7)); break;
            case PostacProbki::Data: p[i] = "0" + std::to_string(i % 10); break;
            case PostacProbki::Tekst: p[i] = std::to_string(100 + i); break;
        }
    }
    p[u.NumerRekordu()] = std::to_string(numer);
    if (u.towar) p.back() = "0";  // the next-record number: the last record
    return p;
}
