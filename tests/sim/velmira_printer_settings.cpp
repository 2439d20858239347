#include "sim/velmira_printer_settings.h"

#include <cstdio>
#include <cstdlib>
#include <regex>

namespace sim {

namespace {

const std::string CR = "\x0D";

// Pieces of a text ended by a separator (the text after the last one is left out).
std::vector<std::string> Kawalki(const std::string& tekst, char sep) {
    std::vector<std::string> w;
    std::size_t p = 0, k;
    while ((k = tekst.find(sep, p)) != std::string::npos) {
        w.push_back(tekst.substr(p, k - p));
        p = k + 1;
    }
    return w;
}

std::string Dane(PersonaDrukarkiVelmira& d, const std::string& naglowek, const std::string& pola) {
    std::string w = PersonaDrukarkiVelmira::RamkaDanych(naglowek, pola);
    if (!d.bezZamkniecia) w += d.Zamkniecie();
    return w;
}

// Position of rate A among the slots of the "23#s" answer.
constexpr std::size_t kPierwszaStawka23 = 9;

// A rate as the printer reports it: two decimals after a point ("8" and "8,00" read "8.00",
// "100" reads "100.00"); a text that is no number is kept as sent.
std::string StawkaWInformacji(std::string t) {
    for (char& c : t)
        if (c == ',') c = '.';
    char* koniec = nullptr;
    const double v = std::strtod(t.c_str(), &koniec);
    if (t.empty() || koniec != t.c_str() + t.size()) return t;
    char w[32];
    std::snprintf(w, sizeof w, "%.2f", v);
    return w;
}

bool RamkaWyswietlaczaBezCyfr(const std::string& ramka) {
    static const std::regex wzor(R"(^\x1BP[0-9]+(;[0-9]+)?\$d[\s\S]*\x1B\\$)");
    return !RozbierzRamke(ramka).sumaPoprawna && std::regex_match(ramka, wzor);
}

}  // namespace

std::shared_ptr<StanUstawienDrukarki> DodajObslugiUstawien(PersonaDrukarkiVelmira& p) {
    auto stan = std::make_shared<StanUstawienDrukarki>();
    StanUstawienDrukarki* s = stan.get();
    using R = const RozkazVelmira&;
    using D = PersonaDrukarkiVelmira&;

    p.UstawObsluge("0$f", [s](D d, R r) {
        const auto czesci = Kawalki(r.reszta, '\x0D');
        for (std::size_t i = 0; i < 10 && i < czesci.size(); ++i) s->naglowek[i] = czesci[i];
        if (czesci.size() >= 12 && czesci[10].rfind("\x14\xFF", 0) == 0) {
            s->numerKasyNaglowka = czesci[10].substr(2);
            s->kasjerNaglowka = czesci[11];
        }
        return d.Zamkniecie();
    });
    p.UstawObsluge("1$f", [s](D d, R r) {
        s->nip = r.reszta.substr(0, r.reszta.find('\xFF'));
        // A printer fiscalised now stays fiscal: the working mode reads "1", the ENQ status byte
        // has its fiscal bit, and the fiscalisation date is today's date of its clock.
        static const std::string kFiskalny = "1";
        if (d.info23.size() > 1 && d.info23[1] != kFiskalny) {
            d.info23[1] = kFiskalny;
            d.bajtENQ |= 0x08;
            for (std::size_t i = 0; i < 3 && i < d.daty24.size(); ++i) d.daty24[i] = s->zegar[i];
        }
        return d.Zamkniecie();
    });
    p.UstawObsluge("7$p", [s](D d, R r) {
        const auto st = Kawalki(r.reszta, '/');
        for (std::size_t i = 0; i < 7 && i < st.size(); ++i) {
            s->stawki[i] = st[i];
            // The information answer ("23#s", slots 9 to 15) tells the rates now in force.
            if (kPierwszaStawka23 + i < d.info23.size()) d.info23[kPierwszaStawka23 + i] = StawkaWInformacji(st[i]);
        }
        return d.Zamkniecie();
    });
    p.UstawObsluge("#c", [s](D d, R) {
        std::string pola;
        for (const auto& z : s->zegar) pola += z + ";";
        return Dane(d, "1#c", pola);
    });
    p.UstawObsluge("$c", [s](D d, R r) {
        const auto z = Kawalki(r.parametry + ";", ';');
        for (std::size_t i = 0; i < 6 && i < z.size(); ++i) s->zegar[i] = z[i];
        return d.Zamkniecie();
    });
    p.UstawObsluge("0$o", [s](D d, R r) {
        const auto k = r.reszta.find('/');
        s->dniPrzegladu = r.reszta.substr(0, k);
        if (k != std::string::npos) s->tekstPrzegladu = r.reszta.substr(k + 1, r.reszta.find('\x0D') - k - 1);
        return d.Zamkniecie();
    });
    // Test printouts and customer display lines: printed or shown, then closed.
    for (const char* k : {"$e", "$h", "$l", "$y"})
        p.UstawObsluge(k, [s](D d, R r) {
            s->wydruki.push_back(r.payload);
            return d.Zamkniecie();
        });
    p.UstawObsluge("$d", [s](D d, R r) {
        s->wyswietlacz.push_back(r.payload);
        return d.Zamkniecie();
    });
    // Accounting currency and conversion.
    p.UstawObsluge("$D", [s](D d, R) { return Dane(d, "$D", s->waluta + CR); });
    p.UstawObsluge("$C", [s](D d, R r) {
        const auto z = Kawalki(r.parametry + ";", ';');
        for (std::size_t i = 0; i < 6 && i < z.size(); ++i) s->chwilaZmianyWaluty[i] = z[i];
        s->waluta = r.reszta.substr(0, r.reszta.find('\x0D'));
        return d.Zamkniecie();
    });
    p.UstawObsluge("$B", [s](D d, R) {
        return Dane(d, s->przeliczanie + ";" + s->kierunek + "$B", s->walutaKursu + CR + s->kurs + CR);
    });
    p.UstawObsluge("$A", [s](D d, R r) {
        const auto f = Kawalki(r.parametry + ";", ';');
        const auto t = Kawalki(r.reszta, '\x0D');
        if (f.size() >= 2 && t.size() >= 2) {
            s->przeliczanie = f[0];
            s->kierunek = f[1];
            s->walutaKursu = t[0];
            s->kurs = t[1];
        }
        return d.Zamkniecie();
    });
    // Electronic copy.
    p.UstawObsluge("$E", [s](D d, R) { return Dane(d, "$E", s->wolnyBufor + CR); });
    p.UstawObsluge("$F", [s](D d, R) { return Dane(d, "$F", s->nosnik + ";" + s->wolnyNosnik + CR); });
    // Document verification.
    for (const char* k : {"$j", "$m"})
        p.UstawObsluge(k, [s](D d, R r) {
            s->weryfikacje.push_back(r.payload);
            return d.Zamkniecie();
        });
    // Invoice totals: switched on, read, switched off.
    p.UstawObsluge("243;1$r", [s](D d, R) {
        s->sumyFakturWlaczone = true;
        return d.Zamkniecie();
    });
    p.UstawObsluge("243;0$r", [s](D d, R) {
        s->sumyFakturWlaczone = false;
        return d.Zamkniecie();
    });
    p.UstawObsluge("22#s", [s](D d, R) {
        std::string pola = s->liczbaFaktur;
        for (const auto& t : s->sumyFaktur) pola += "/" + t;
        return Dane(d, "3#X", pola + "/");
    });
    return stan;
}

void DrukarkaVelmiraZUstawieniami::Odbierz(std::string& wejscie, PtyPeer& peer) {
    // Frame by frame, so that the display-mode frame, which has no check digits, is answered
    // here and everything else goes through the printer's own table.
    while (!wejscie.empty()) {
        std::string jeden;
        if (wejscie[0] == '\x1B') {
            const std::size_t koniec = wejscie.find("\x1B\\", 1);
            if (koniec == std::string::npos) return;
            jeden = wejscie.substr(0, koniec + 2);
            wejscie.erase(0, koniec + 2);
            if (RamkaWyswietlaczaBezCyfr(jeden)) {
                rozkazy.push_back(RozbierzRamke(jeden));
                stan->wyswietlacz.push_back(jeden.substr(2, jeden.size() - 4));
                std::string kod = "0";
                if (!bledy.empty()) {
                    kod = bledy.front();
                    bledy.pop_front();
                }
                peer.Odpowiedz(Zamkniecie(kod));
                continue;
            }
        } else {
            jeden = wejscie.substr(0, 1);
            wejscie.erase(0, 1);
        }
        PersonaDrukarkiVelmira::Odbierz(jeden, peer);
    }
}

}  // namespace sim
