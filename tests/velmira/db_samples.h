#pragma once
// Sample database records for round trips: every field distinct and in the form a reader
// leaves it (amounts with a point and two decimals, VAT letters, two-digit dates, Polish names).
#include <string>
#include <vector>

#include "core/cp1250.h"
#include "velmira/db_records.h"

inline std::vector<std::string> PrzykladowyRekord(const kv::baza::UkladRekordu& u, int numer) {
    using kv::baza::Forma;
    std::vector<std::string> p(u.LiczbaPol());
    for (std::uint8_t i = 0; i < p.size(); ++i) {
        const std::string n = std::to_string(i);
        switch (kv::baza::FormaPola(u, i)) {
            case Forma::Nazwa: p[i] = "Żółć ĄĘ "_w + n; break;
            case Forma::Kwota:
            case Forma::Wartosc: p[i] = n + ".25"; break;
            case Forma::Ilosc: p[i] = n + ".500"; break;
            case Forma::Kurs: p[i] = "4.25" + std::to_string(10 + i); break;
            case Forma::PTU: p[i] = std::string(1, static_cast<char>('A' + i % 7)); break;
            case Forma::Data: p[i] = "0" + std::to_string(i % 10); break;
            case Forma::Tekst: p[i] = std::to_string(100 + i); break;
        }
    }
    p[u.NumerRekordu()] = std::to_string(numer);
    if (u.towar) p.back() = "0";  // the next-record number: the last record
    return p;
}
