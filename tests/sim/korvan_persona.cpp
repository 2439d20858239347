/*
 * Simulates a KORVAN printer. Odbierz cuts complete STX..ETX frames out of the buffered input and
 * passes each to Obsluz. Obsluz splits a frame into the command word, the optional "@" token and
 * the two-letter items, and logs it in zapytania. It then runs a fixed order of checks before a
 * registered handler fills an OdpowiedzKorvan. Handlers live in obslugi_, keyed by the word
 * without "!". The constructor installs the query commands, which answer from dane.
 */
#include "sim/korvan_persona.h"

#include <cstdio>

namespace sim {

namespace {

constexpr char kStx = '\x02';
constexpr char kEtx = '\x03';
// Limit for a partial frame still waiting for its ETX; once the buffer grows past it, the buffered
// bytes are dropped.
constexpr std::size_t kNajdluzszaRamka = 4096;

// Accepts an optional "!" followed by at least one letter a..z and nothing else: "sid" and "!sprn"
// pass, while "", "!" and "sid2" fail.
bool SlowoPolecenia(const std::string& s) {
    std::size_t i = (!s.empty() && s[0] == '!') ? 1 : 0;
    if (i >= s.size()) return false;
    for (; i < s.size(); ++i)
        if (s[i] < 'a' || s[i] > 'z') return false;
    return true;
}

std::vector<PozycjaKorvan> Pozycje(std::initializer_list<std::pair<const char*, const char*>> l) {
    std::vector<PozycjaKorvan> w;
    for (auto& [k, v] : l) w.push_back({k, v});
    return w;
}

// Answers of a printer in fiscal mode with some sales behind it.
void DaneDomyslne(std::map<std::string, std::vector<PozycjaKorvan>>& d) {
    d["sid"] = Pozycje({{"nm", "KRATO DF FV"}, {"vr", "2.03"}, {"pv", "1.10"}});
    d["scomm"] = Pozycje({{"fm", "T"}, {"st", "0"}, {"sm", "0"}, {"tr", "0"}, {"nu", "ABC12345678"}});
    d["stot"] = Pozycje({{"sm", "0"},
                         {"fa", "123456"}, {"fb", "2300"}, {"fc", "5"}, {"fd", "0"},
                         {"fe", "45"}, {"ff", "0"}, {"fg", "0"}, {"fn", "12"},
                         {"pa", "987654"}, {"pb", "10000"}, {"pc", "7"}, {"pd", "0"},
                         {"pe", "99"}, {"pf", "0"}, {"pg", "0"}, {"pn", "345"},
                         {"st", "0"}, {"sv", "0"}, {"sx", "0"},
                         {"va", "23,00"}, {"vb", "8,00"}, {"vc", "5,00"}, {"vd", "0,00"},
                         {"ve", "100,00"}, {"vf", "101,00"}, {"vg", "101,00"}});
    // "vc" appears twice here: at position 3 it holds the number of rate changes, and at position
    // 6 rate C. A lookup by code finds the first one, so the rate commands address this answer by
    // position.
    d["sfsk"] = Pozycje({{"fs", "T"}, {"rm", "2"}, {"rd", "145"}, {"vc", "3"},
                         {"va", "23,00"}, {"vb", "08,00"}, {"vc", "05,00"}, {"vd", "00,00"},
                         {"ve", "100,00"}, {"vf", "101,00"}, {"vg", "101,00"},
                         {"da", "2024-05-17 12:30"}, {"ns", "0"}});
    d["fmrecfisc"] = Pozycje({{"da", "2023-01-15 10:20"}, {"ni", "5260250274"}});
    d["sprn"] = Pozycje({{"pe", "0"}});
    d["sdev"] = Pozycje({{"st", "0"}});
}

std::string BezWykrzyknika(const std::string& s) { return (!s.empty() && s[0] == '!') ? s.substr(1) : s; }

}  // namespace

std::string ZapytanieKorvan::Wartosc(const std::string& kod) const {
    for (const auto& p : pozycje)
        if (p.kod == kod) return p.wartosc;
    return {};
}

bool ZapytanieKorvan::Ma(const std::string& kod) const {
    for (const auto& p : pozycje)
        if (p.kod == kod) return true;
    return false;
}

PersonaKorvan::PersonaKorvan() {
    DaneDomyslne(dane);
    for (const char* k : {"sid", "scomm", "stot", "sfsk", "fmrecfisc", "sprn", "sdev"}) {
        const std::string slowo = k;
        // Each lambda captures its word by value and reads dane when called, so a test that edits
        // dane later changes the next answer. An erased entry answers empty through operator[].
        Dodaj(slowo, [slowo](const ZapytanieKorvan&, OdpowiedzKorvan& o, PersonaKorvan& p) {
            o.pozycje = p.dane[slowo];
        });
    }
}

void PersonaKorvan::Dodaj(const std::string& komenda, ObslugaKorvan obsluga) {
    obslugi_[BezWykrzyknika(komenda)] = std::move(obsluga);
}

std::string PersonaKorvan::Crc(const std::string& tekst) {
    // Bitwise, most significant bit first, with initial value 0. The mask after each byte keeps
    // crc at 16 bits, and an empty text gives "0000".
    unsigned crc = 0;
    for (unsigned char b : tekst) {
        crc ^= static_cast<unsigned>(b) << 8;
        for (int k = 0; k < 8; ++k) crc = (crc & 0x8000) ? ((crc << 1) ^ 0x1021) : (crc << 1);
        crc &= 0xFFFF;
    }
    char w[5];
    std::snprintf(w, sizeof(w), "%04X", crc);
    return w;
}

std::string PersonaKorvan::Ramka(const std::string& komenda, const std::string& token,
                                 const std::vector<PozycjaKorvan>& pozycje) {
    // Example: Ramka("sid", "12", {{"nm", "X"}}) covers "sid\t@12\tnmX\t". The CRC is taken over
    // exactly that covered text, without the '#'.
    std::string objete = komenda + '\t';
    if (!token.empty()) objete += "@" + token + '\t';
    for (const auto& p : pozycje) objete += p.kod + p.wartosc + '\t';
    return kStx + objete + '#' + Crc(objete) + kEtx;
}

std::string PersonaKorvan::RamkaBledu(int kod, const std::string& token, const std::string& cm,
                                      const std::string& fd) {
    std::string objete = "ERR\t";
    if (!token.empty()) objete += "@" + token + '\t';
    objete += "?" + std::to_string(kod) + '\t';
    if (!cm.empty()) objete += "cm" + cm + '\t';
    if (!fd.empty()) objete += "fd" + fd + '\t';
    return kStx + objete + '#' + Crc(objete) + kEtx;
}

void PersonaKorvan::Odbierz(std::string& wejscie, PtyPeer& peer) {
    for (;;) {
        const std::size_t stx = wejscie.find(kStx);
        if (stx == std::string::npos) {
            wejscie.clear();  // DLE, "$c" frames and other bytes outside a frame: no answer
            return;
        }
        wejscie.erase(0, stx);
        const std::size_t etx = wejscie.find(kEtx);
        const std::size_t nastepnyStx = wejscie.find(kStx, 1);
        // A second STX before any ETX means the first frame never ended. With
        // "\x02ab\x02sid\t#...\x03", the bytes "\x02ab" are dropped and parsing restarts at the
        // second STX.
        if (nastepnyStx != std::string::npos && (etx == std::string::npos || nastepnyStx < etx)) {
            wejscie.erase(0, nastepnyStx);  // a frame cut short: the next one starts here
            continue;
        }
        // With no ETX yet, the partial frame waits for the bytes of the next call.
        if (etx == std::string::npos) {
            if (wejscie.size() > kNajdluzszaRamka) wejscie.clear();
            return;
        }
        const std::string ramka = wejscie.substr(0, etx + 1);
        wejscie.erase(0, etx + 1);
        Obsluz(ramka, peer);
    }
}

void PersonaKorvan::Obsluz(const std::string& ramka, PtyPeer& peer) {
    ZapytanieKorvan z;
    z.ramka = ramka;
    const std::string tresc = ramka.substr(1, ramka.size() - 2);
    // The last '#' is the separator, so a '#' inside an item value does not cut off the checksum.
    // A frame with no '#' at all is still logged before it gets error 15.
    const std::size_t krzyzyk = tresc.rfind('#');
    if (krzyzyk == std::string::npos) {
        zapytania.push_back(z);
        peer.Odpowiedz(RamkaBledu(15, "", "", ""));
        return;
    }
    const std::string objete = tresc.substr(0, krzyzyk);
    const std::string suma = tresc.substr(krzyzyk + 1);
    // The command word, then TAB-ended items.
    const std::size_t tab = objete.find('\t');
    z.komenda = objete.substr(0, tab);
    if (tab != std::string::npos) {
        std::size_t poz = tab + 1;
        // Each TAB-ended element is either the "@" token, where a later token replaces an earlier
        // one, or an item. For an item, the first two characters are the code, and an element of
        // two characters or fewer gets an empty value.
        while (poz < objete.size()) {
            std::size_t nast = objete.find('\t', poz);
            if (nast == std::string::npos) nast = objete.size();
            const std::string el = objete.substr(poz, nast - poz);
            if (!el.empty() && el[0] == '@') {
                z.zTokenem = true;
                z.token = el.substr(1);
            } else {
                z.pozycje.push_back({el.substr(0, 2), el.size() > 2 ? el.substr(2) : std::string()});
            }
            poz = nast + 1;
        }
    }
    // The frame is logged before any check, so tests also see frames that are answered with errors
    // or not at all.
    zapytania.push_back(z);
    const std::string token = echoTokenu ? z.token : std::string();
    const std::string slowo = BezWykrzyknika(z.komenda);
    const std::string echo = echoBezWykrzyknika ? slowo : z.komenda;

    // The first check that applies decides the answer. For example, a bad CRC is reported even
    // when the word is in milczace.
    if (suma.size() != 4) return peer.Odpowiedz(RamkaBledu(9, token, slowo, ""));
    if (Crc(objete) != suma) {
        ++zleSumy;
        return peer.Odpowiedz(RamkaBledu(5, token, SlowoPolecenia(z.komenda) ? slowo : "", ""));
    }
    // The covered text must have a TAB after the word and must end with one. The npos test also
    // keeps back() from running on an empty string.
    if (tab == std::string::npos || objete.back() != '\t') return peer.Odpowiedz(RamkaBledu(15, token, "", ""));
    if (!SlowoPolecenia(z.komenda)) return peer.Odpowiedz(RamkaBledu(7, token, "", ""));
    if (bladRamki) return peer.Odpowiedz(RamkaBledu(bladRamki->kod, token, bladRamki->cm, bladRamki->fd));
    if (milczace.count(slowo)) return;
    if (nieczytelne.count(slowo)) return peer.Odpowiedz("\x02zz\x7f\x03");
    auto it = obslugi_.find(slowo);
    // Silent and unreadable words are checked before this lookup, so they need no handler. Forced
    // command errors below apply only to words that have one.
    if (it == obslugi_.end()) return peer.Odpowiedz(RamkaBledu(1, token, slowo, ""));
    if (auto b = bledyPolecen.find(slowo); b != bledyPolecen.end())
        return peer.Odpowiedz(Ramka(echo, token, {{"?", std::to_string(b->second)}}));

    OdpowiedzKorvan o;
    it->second(z, o, *this);
    if (o.cisza) return;
    if (!o.surowa.empty()) return peer.Odpowiedz(o.surowa);
    if (o.bladPolecenia != 0)
        return peer.Odpowiedz(Ramka(echo, token, {{"?", std::to_string(o.bladPolecenia)}}));
    // A delay only postpones the normal item answer; silent, raw and error answers above go out at
    // once.
    if (auto d = opoznienia.find(slowo); d != opoznienia.end())
        return peer.Odpowiedz(Ramka(echo, token, o.pozycje), {.opoznienieMs = d->second});
    peer.Odpowiedz(Ramka(echo, token, o.pozycje));
}

std::shared_ptr<PersonaKorvan> NowaPersonaKorvan() { return std::make_shared<PersonaKorvan>(); }

}  // namespace sim
