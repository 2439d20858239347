/*
 * Parses command frames from the program and answers them the way a VELMIRA printer would. Odbierz
 * takes bytes off the front of the input buffer and answers status requests on the spot.
 * RozbierzRamke parses each complete ESC "P" frame, which is recorded and then answered with a
 * pending error, with the handler for its key, or with code 255. Handlers build their answers with
 * RamkaDanych and Zamkniecie, and Wyslij sends each answer together with any bytes queued in
 * poOdpowiedzi.
 */
#include "sim/velmira_printer.h"

#include <cstdio>
#include <utility>

namespace sim {

namespace {

// The check digits, worked out here on their own so that the simulator does not trust the
// program's code for what it checks.
std::string CyfryKontrolne(const std::string& tekst) {
    // XOR of every byte, starting from 0xFF, written as two upper-case hex digits: an empty text
    // gives "FF", and "A" (0x41) gives "BE".
    unsigned suma = 0xFF;
    for (char c : tekst) suma ^= static_cast<unsigned char>(c);
    char w[3];
    std::snprintf(w, sizeof w, "%02X", suma);
    return w;
}

// Puts sep between the fields and ostatni, when it is not zero, after the last one: {"a", "b"}
// with ';' and '/' gives "a;b/".
std::string Polacz(const std::vector<std::string>& pola, char sep, char ostatni) {
    std::string w;
    for (std::size_t i = 0; i < pola.size(); ++i) {
        w += pola[i];
        if (i + 1 < pola.size())
            w += sep;
        else if (ostatni)
            w += ostatni;
    }
    return w;
}

}  // namespace

RozkazVelmira RozbierzRamke(const std::string& ramka) {
    RozkazVelmira r;
    r.ramka = ramka;
    // Six bytes are the least a frame can hold: ESC "P" in front, two check digits and ESC "\"
    // behind, with an empty payload between them.
    if (ramka.size() < 6) {
        r.sumaPoprawna = false;
        return r;
    }
    r.payload = ramka.substr(2, ramka.size() - 6);
    r.sumaPoprawna = ramka.substr(ramka.size() - 4, 2) == CyfryKontrolne(r.payload);
    // The mnemonic is the first '#' or '$' plus the character after it, so "23#s" gives parametry
    // "23", mnemonik "#s" and an empty reszta. A payload with neither character keeps empty
    // parameters and mnemonic and is looked up under the empty key.
    const std::size_t m = r.payload.find_first_of("#$");
    if (m != std::string::npos) {
        r.parametry = r.payload.substr(0, m);
        r.mnemonik = r.payload.substr(m, 2);
        r.reszta = r.payload.size() > m + 2 ? r.payload.substr(m + 2) : std::string();
    }
    return r;
}

std::string PersonaDrukarkiVelmira::RamkaDanych(const std::string& naglowek, const std::string& pola) {
    const std::string tresc = naglowek + pola;
    // The check digits cover the header and the fields together, the same text RozbierzRamke
    // checks on command frames.
    return "\x1BP" + tresc + CyfryKontrolne(tresc) + "\x1B\\";
}

std::string PersonaDrukarkiVelmira::Zamkniecie(const std::string& kod) {
    // The closing frame carries no check digits.
    return "\x1BP" + kod + "#Z" + idZamkniecia + "\x1B\\";
}

PersonaDrukarkiVelmira::PersonaDrukarkiVelmira() {
    info23 = {"1",    "1",     "0",     "0",     "0",      "3",     "7",     "3",     "9",
              "23.00", "8.00", "5.00",  "0.00",  "100.00", "101.00", "101.00", "12",   "12.",
              "0.00", "0.00",  "0.00",  "0.00",  "0.00",   "0.00",  "150.00", "ABC12345678"};
    daty24 = {"7", "3", "9", "42", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"};
    stan28 = {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"};

    // Wraps a field builder into a handler that answers with the data frame, followed by the
    // closing frame unless bezZamkniecia is set. The fields are built at answer time, so a test's
    // change to the state shows in the next answer.
    auto dane = [](std::string naglowek, std::function<std::string(PersonaDrukarkiVelmira&)> pola) {
        return [naglowek, pola](PersonaDrukarkiVelmira& d, const RozkazVelmira&) {
            std::string w = RamkaDanych(naglowek, pola(d));
            if (!d.bezZamkniecia) w += d.Zamkniecie();
            return w;
        };
    };
    UstawObsluge("#v", dane("1#v", [](PersonaDrukarkiVelmira& d) { return d.model + "/" + d.wersja + "/"; }));
    UstawObsluge("23#s", dane("1#s", [](PersonaDrukarkiVelmira& d) { return Polacz(d.info23, ';', 0); }));
    UstawObsluge("24#s", dane("1#s", [](PersonaDrukarkiVelmira& d) { return Polacz(d.daty24, ';', '/'); }));
    UstawObsluge("28#s", dane("28#s", [](PersonaDrukarkiVelmira& d) { return Polacz(d.stan28, ';', '/'); }));
    UstawObsluge("$g", dane("1$g", [](PersonaDrukarkiVelmira& d) { return d.statusG + "/" + d.stawkaG + "/"; }));
    // This answer never gets a closing frame, whatever bezZamkniecia says.
    UstawObsluge("3#e", [](PersonaDrukarkiVelmira& d, const RozkazVelmira&) {
        return RamkaDanych(std::string(1, d.kod3e), "#e");
    });
    // Reports and the database check: printed, then closed.
    for (const char* k : {"#r", "#o", "#b"})
        UstawObsluge(k, [](PersonaDrukarkiVelmira& d, const RozkazVelmira&) { return d.Zamkniecie(); });
}

void PersonaDrukarkiVelmira::UstawObsluge(const std::string& klucz, Obsluga obsluga) {
    obslugi_[klucz] = std::move(obsluga);
}

void PersonaDrukarkiVelmira::Odbierz(std::string& wejscie, PtyPeer& peer) {
    while (!wejscie.empty()) {
        const unsigned char b = static_cast<unsigned char>(wejscie[0]);
        // A status request is answered as soon as it reaches the front of the buffer, even between
        // frames, with the current bajtDLE or bajtENQ, and goes through Wyslij under the request
        // byte as key.
        if (b == 0x10 || b == 0x05) {
            wejscie.erase(0, 1);
            const std::string status(1, static_cast<char>(b == 0x10 ? bajtDLE : bajtENQ));
            if (!ciszaNaStatus && !(b == 0x05 && ciszaNaEnq))
                Wyslij(status, std::nullopt, {std::string(1, static_cast<char>(b))}, peer);
            continue;
        }
        if (b != 0x1B) {  // line noise outside a frame
            wejscie.erase(0, 1);
            continue;
        }
        const std::size_t koniec = wejscie.find("\x1B\\", 1);
        // Returning leaves the partial frame in the buffer, so a later call finds it whole.
        if (koniec == std::string::npos) return;  // the rest of the frame is still on its way
        const std::string ramka = wejscie.substr(0, koniec + 2);
        wejscie.erase(0, koniec + 2);
        if (ramka.size() < 2 || ramka[1] != 'P') continue;  // not a printer frame
        RozkazVelmira r = RozbierzRamke(ramka);
        rozkazy.push_back(r);
        if (!r.sumaPoprawna) {  // a printer ignores a damaged frame
            ++bledneSumy;
            continue;
        }
        // The pending error is taken before the handler lookup, so it answers even an unknown
        // command.
        if (!bledy.empty()) {
            const std::string kod = bledy.front();
            bledy.pop_front();
            peer.Odpowiedz(Zamkniecie(kod));
            continue;
        }
        // The specific key is tried first: "23#s" reaches the "23#s" handler, while "5#s" falls
        // back to a handler set for "#s".
        auto it = obslugi_.find(r.parametry + r.mnemonik);
        if (it == obslugi_.end()) it = obslugi_.find(r.mnemonik);
        if (it == obslugi_.end()) {
            peer.Odpowiedz(Zamkniecie("255"));  // unknown command
            continue;
        }
        const std::string odp = it->second(*this, r);
        // An empty answer from a handler means silence, and any bytes queued in poOdpowiedzi stay
        // queued.
        if (odp.empty()) continue;
        // A delay found under the same keys replaces the peer's behaviour for this answer.
        auto d = opoznienia.find(r.parametry + r.mnemonik);
        if (d == opoznienia.end()) d = opoznienia.find(r.mnemonik);
        Wyslij(odp, d != opoznienia.end() ? std::optional<Zachowanie>(Zachowanie{.opoznienieMs = d->second}) : std::nullopt,
               {r.parametry + r.mnemonik, r.mnemonik}, peer);
    }
}

void PersonaDrukarkiVelmira::Wyslij(const std::string& odpowiedz, std::optional<Zachowanie> jak,
                                    std::initializer_list<std::string> klucze, PtyPeer& peer) {
    std::optional<std::pair<std::string, Zachowanie>> po;
    // Only the first key with an entry counts, and that entry is removed, so the extra bytes go
    // out once.
    for (const std::string& k : klucze) {
        if (const auto it = poOdpowiedzi.find(k); it != poOdpowiedzi.end()) {
            po = std::move(it->second);
            poOdpowiedzi.erase(it);
            break;
        }
    }
    // A delay of -200, for example, sends the bytes now and the answer 200 ms later.
    if (po && po->second.opoznienieMs < 0) {  // the bytes first, the answer after them
        peer.Odpowiedz(po->first);
        peer.Odpowiedz(odpowiedz, {.opoznienieMs = -po->second.opoznienieMs});
        return;
    }
    if (jak)
        peer.Odpowiedz(odpowiedz, *jak);
    else
        peer.Odpowiedz(odpowiedz);
    if (po) peer.Odpowiedz(po->first, po->second);
}

}  // namespace sim
