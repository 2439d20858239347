/*
 * The simulated register reads ESC "R" frames from the peer's input buffer, checks their two check
 * digits, and splits each payload into parameters, mnemonic and data. It records each command and
 * dispatches it through the mnemonic-to-handler table. Before the handler runs, Wykonaj applies
 * the test hooks in a fixed order: full silence, silence on one record, a replacement handler,
 * then a pending error. Data answers go through OdpowiedzPolami, which uses a waiting substitution
 * first. Acknowledgements and errors are "#Z" frames with no check digits.
 */
#include "sim/register_persona.h"

namespace sim {

namespace {

const std::string kEsc = "\x1B";
const std::string kKoniec = "\x1B\\";
constexpr char kFE = '\xFE';

struct Wariant {
    const char* prefiks;
    const char* kodTypu;
};
// Model code 1..7 to the unique-number prefix and type code such a register reports.
constexpr Wariant kWarianty[8] = {{"", ""},      {"XMB", "0"},  {"XMD", "2"},  {"XMF", "4"},
                                  {"XMG", "3"}, {"XMH", "11"}, {"XMK", "12"}, {"XMV", "13"}};

// Models whose "$n" answer carries bold flags before the lines; the same set decides how "#n" is
// parsed.
bool ZPogrubieniem(int typ) { return typ == 3 || typ == 5 || typ == 6 || typ == 7; }

template <std::size_t N>
std::string Polacz(const std::array<std::string, N>& pola, char separator) {
    // Every field, the last included, is followed by the separator ({"a","b"} with TAB gives
    // "a\tb\t"), so Pola reads all of them back.
    std::string w;
    for (const auto& p : pola) w += p + separator;
    return w;
}

// Copies the first pieces into the state; false when there are fewer than N.
template <std::size_t N>
bool Przepisz(const std::vector<std::string>& pola, std::array<std::string, N>& cel) {
    // With fewer pieces nothing is written, so a refused command leaves the state unchanged;
    // pieces beyond N are ignored.
    if (pola.size() < N) return false;
    for (std::size_t i = 0; i < N; ++i) cel[i] = pola[i];
    return true;
}

// Handlers of the settings and information commands.
void DodajUstawienia(PersonaKasy& k) {
    k.DodajObsluge("$z", [](PersonaKasy& k, const RozkazKasy& r, PtyPeer& peer) {
        const StanKasy& s = k.Stan();
        std::string p;
        // Ten single fields and then the nine counts, each ended by 0xFE.
        for (const std::string* f : {&s.kodTypu, &s.tryb, &s.totalizery, &s.dataFiskalizacji[0],
                                     &s.dataFiskalizacji[1], &s.dataFiskalizacji[2], &s.nip, &s.numerUnikatowy,
                                     &s.haslo, &s.wersja})
            p += *f + kFE;
        p += Polacz(s.liczby, kFE);
        k.OdpowiedzPolami(peer, r, p);
    });
    k.DodajObsluge("$c", [](PersonaKasy& k, const RozkazKasy& r, PtyPeer& peer) {
        k.OdpowiedzPolami(peer, r, Polacz(k.Stan().zegar, kFE));
    });
    k.DodajObsluge("#c", [](PersonaKasy& k, const RozkazKasy& r, PtyPeer& peer) {
        Przepisz(PersonaKasy::Pola(r.dane, kFE), k.Stan().zegar) ? k.Potwierdz(peer) : k.OdpowiedzBledem(peer, "1");
    });
    k.DodajObsluge("$t", [](PersonaKasy& k, const RozkazKasy& r, PtyPeer& peer) {
        k.OdpowiedzPolami(peer, r, Polacz(k.Stan().sumy, '\t'));
    });
    k.DodajObsluge("$s", [](PersonaKasy& k, const RozkazKasy& r, PtyPeer& peer) {
        k.OdpowiedzPolami(peer, r, Polacz(k.Stan().stawki, '\t'));
    });
    k.DodajObsluge("#s", [](PersonaKasy& k, const RozkazKasy& r, PtyPeer& peer) {
        Przepisz(PersonaKasy::Pola(r.dane, '\t'), k.Stan().stawki) ? k.Potwierdz(peer) : k.OdpowiedzBledem(peer, "1");
    });
    k.DodajObsluge("$k", [](PersonaKasy& k, const RozkazKasy& r, PtyPeer& peer) {
        k.OdpowiedzPolami(peer, r, Polacz(k.Stan().kursy, kFE));
    });
    k.DodajObsluge("#k", [](PersonaKasy& k, const RozkazKasy& r, PtyPeer& peer) {
        Przepisz(PersonaKasy::Pola(r.dane, kFE), k.Stan().kursy) ? k.Potwierdz(peer) : k.OdpowiedzBledem(peer, "1");
    });
    k.DodajObsluge("$i", [](PersonaKasy& k, const RozkazKasy& r, PtyPeer& peer) {
        const auto& s = k.Stan().serwis;
        // Three fields ended by 0xFE and the telephone ended by LF, the shape "$h" accepts.
        k.OdpowiedzPolami(peer, r, s[0] + kFE + s[1] + kFE + s[2] + kFE + s[3] + '\n');
    });
    k.DodajObsluge("$h", [](PersonaKasy& k, const RozkazKasy& r, PtyPeer& peer) {
        auto pola = PersonaKasy::Pola(r.dane, kFE);
        const auto lf = r.dane.rfind('\n');
        // At least three 0xFE pieces and data ending in LF; the telephone lies between the last
        // 0xFE and that LF. For example, "25\xFE06\xFE30\xFE601\n" gives 25, 06, 30 and "601".
        if (pola.size() < 3 || lf == std::string::npos || lf + 1 != r.dane.size()) return k.OdpowiedzBledem(peer, "1");
        const auto poczatekTel = r.dane.rfind(kFE) + 1;
        k.Stan().serwis = {pola[0], pola[1], pola[2], r.dane.substr(poczatekTel, lf - poczatekTel)};
        k.Potwierdz(peer);
    });
    k.DodajObsluge("$n", [](PersonaKasy& k, const RozkazKasy& r, PtyPeer& peer) {
        const StanKasy& s = k.Stan();
        std::string p = ZPogrubieniem(s.typKasy) ? Polacz(s.pogrubienie, kFE) : std::string();
        k.OdpowiedzPolami(peer, r, p + Polacz(s.linie, '\n'));
    });
    k.DodajObsluge("#n", [](PersonaKasy& k, const RozkazKasy& r, PtyPeer& peer) {
        StanKasy& s = k.Stan();
        std::array<std::string, 5> linie;
        if (s.typKasy == 1 || s.typKasy == 2) {
            // Lines separated by CR, the last closed by 0xFF.
            if (r.dane.empty() || r.dane.back() != '\xFF') return k.OdpowiedzBledem(peer, "1");
            // Turning the closing 0xFF into CR lets Pola keep the last line: "A\rB\rC\rD\rE\xFF"
            // gives exactly five lines.
            auto pola = PersonaKasy::Pola(r.dane.substr(0, r.dane.size() - 1) + '\r', '\r');
            if (pola.size() != 5 || !Przepisz(pola, linie)) return k.OdpowiedzBledem(peer, "1");
        } else {
            auto pola = PersonaKasy::Pola(r.dane, '\n');
            if (pola.size() != 5 || !Przepisz(pola, linie)) return k.OdpowiedzBledem(peer, "1");
            // Text after the fifth LF; rfind finds one because five LF pieces were read.
            const std::string reszta = r.dane.substr(r.dane.rfind('\n') + 1);
            if (ZPogrubieniem(s.typKasy)) {
                auto b = PersonaKasy::Pola(reszta, kFE);
                // Exactly five flags, with nothing after the last 0xFE.
                if (b.size() != 5 || reszta.back() != kFE) return k.OdpowiedzBledem(peer, "1");
                Przepisz(b, s.pogrubienie);
            } else if (!reszta.empty()) {
                return k.OdpowiedzBledem(peer, "1");
            }
        }
        // Written only after every check has passed.
        s.linie = linie;
        k.Potwierdz(peer);
    });
}

}  // namespace

PersonaKasy::PersonaKasy(int typKasy) {
    stan_.typKasy = typKasy;
    if (typKasy >= 1 && typKasy <= 7) {
        stan_.kodTypu = kWarianty[typKasy].kodTypu;
        // Model 3, for example, gives "XMF" "1200" "3" "345" = "XMF12003345". Outside 1..7, the
        // type code and unique number stay empty.
        stan_.numerUnikatowy = std::string(kWarianty[typKasy].prefiks) + "1200" + std::to_string(typKasy) + "345";
    }
    // Installed last, so a later DodajObsluge of the same mnemonic replaces these handlers.
    DodajUstawienia(*this);
}

void PersonaKasy::DodajObsluge(const std::string& mnemonik, Obsluga f) { obslugi_[mnemonik] = std::move(f); }

void PersonaKasy::BladNastepnego(const std::string& kod, const std::string& mnemonik) {
    bladKod_ = kod;
    bladMnemonik_ = mnemonik;
    // Stays armed until a matching command reaches Wykonaj, which clears it.
    bladCzeka_ = true;
}

std::string PersonaKasy::SumaKontrolna(const std::string& dane) {
    // XOR of every byte, starting from 0xFF, as two uppercase hex digits: "A" (0x41) gives 0xBE,
    // so "BE".
    unsigned char c = 0xFF;
    for (char b : dane) c ^= static_cast<unsigned char>(b);
    static const char* kHex = "0123456789ABCDEF";
    return {kHex[c >> 4], kHex[c & 15]};
}

std::string PersonaKasy::RamkaDanych(const std::string& echo, const std::string& pola) {
    // The check digits cover only the fields, not the echoed mnemonic.
    return kEsc + "R" + echo + pola + SumaKontrolna(pola) + kKoniec;
}

std::optional<std::string> PersonaKasy::WezPodmiane(const std::string& mnemonik) {
    // A substitution meant for another mnemonic stays waiting.
    if (!podmiana_ || (!podmianaMnemonik_.empty() && podmianaMnemonik_ != mnemonik)) return std::nullopt;
    auto p = std::move(podmiana_);
    // Moving out of the optional leaves it engaged, so the reset is what makes the substitution
    // one-shot.
    podmiana_.reset();
    return p;
}

void PersonaKasy::OdpowiedzPolami(PtyPeer& peer, const RozkazKasy& r, const std::string& pola) {
    peer.Odpowiedz(RamkaDanych(r.mnemonik, WezPodmiane(r.mnemonik).value_or(pola)));
}

void PersonaKasy::Potwierdz(PtyPeer& peer) { peer.Odpowiedz(kEsc + "R#Z000" + kKoniec); }

void PersonaKasy::OdpowiedzBledem(PtyPeer& peer, const std::string& kod, const std::string& id) {
    peer.Odpowiedz(kEsc + "R#Z" + id + kod + kKoniec);
}

std::vector<std::string> PersonaKasy::Pola(const std::string& tekst, char separator) {
    std::vector<std::string> w;
    std::size_t start = 0;
    // Consecutive separators give empty pieces; text with no separator gives an empty vector.
    for (auto p = tekst.find(separator); p != std::string::npos; p = tekst.find(separator, start)) {
        w.push_back(tekst.substr(start, p - start));
        start = p + 1;
    }
    return w;
}

void PersonaKasy::Odbierz(std::string& wejscie, PtyPeer& peer) {
    for (;;) {
        const auto poczatek = wejscie.find(kEsc + "R");
        if (poczatek == std::string::npos) {
            // Keep a lone ESC at the end: the "R" may still come.
            wejscie.erase(0, !wejscie.empty() && wejscie.back() == '\x1B' ? wejscie.size() - 1 : wejscie.size());
            return;
        }
        const auto koniec = wejscie.find(kKoniec, poczatek + 2);
        if (koniec == std::string::npos) {
            // An unfinished frame is kept from its start for the next call.
            wejscie.erase(0, poczatek);
            return;
        }
        const std::string tresc = wejscie.substr(poczatek + 2, koniec - poczatek - 2);
        wejscie.erase(0, koniec + 2);
        // A body shorter than two bytes or with wrong digits is counted and gets no answer.
        if (tresc.size() < 2 || SumaKontrolna(tresc.substr(0, tresc.size() - 2)) != tresc.substr(tresc.size() - 2)) {
            ++zleRamki_;
            continue;
        }
        RozkazKasy r;
        r.ladunek = tresc.substr(0, tresc.size() - 2);
        const auto m = r.ladunek.find_first_of("#$");
        // A payload with no "#"/"$" followed by a second byte is refused with code "1" and not
        // recorded.
        if (m == std::string::npos || m + 2 > r.ladunek.size()) {
            OdpowiedzBledem(peer, "1");
            continue;
        }
        r.parametry = r.ladunek.substr(0, m);
        r.mnemonik = r.ladunek.substr(m, 2);
        r.dane = r.ladunek.substr(m + 2);
        // Recorded before Wykonaj, so commands the register stays silent on still appear in
        // Rozkazy.
        rozkazy_.push_back(r);
        const auto d = opoznienia.find(r.mnemonik);
        peer.OpoznijOdpowiedzi(d == opoznienia.end() ? 0 : d->second);
        Wykonaj(r, peer);
        // The delay applies only to this command's answers.
        peer.OpoznijOdpowiedzi(0);
    }
}

int PersonaKasy::NumerRekordu(const RozkazKasy& r) {
    std::string d = r.dane;
    // Fields before the number: database ("$r", "#d"), database and flag ("#p"), the model-2
    // prefix "1" 0xFE ("$b").
    int przed = r.mnemonik == "$r" || r.mnemonik == "#d" ? 1 : r.mnemonik == "#p" ? 2 : 0;
    if (r.mnemonik == "$b" && d.size() >= 2 && d[0] == '1' && d[1] == kFE) przed = 1;
    // Mnemonics other than the five database requests give -1.
    if (przed == 0 && r.mnemonik != "$b" && r.mnemonik != "$w") return -1;
    for (; przed > 0; --przed) {
        const auto p = d.find(kFE);
        if (p == std::string::npos) return -1;
        d.erase(0, p + 1);
    }
    const auto tab = d.find('\t');
    const std::string n = d.substr(0, tab);
    // At most nine digits, so stoi cannot overflow an int.
    if (tab == std::string::npos || n.empty() || n.size() > 9 || n.find_first_not_of("0123456789") != std::string::npos)
        return -1;
    return std::stoi(n);
}

void PersonaKasy::Wykonaj(const RozkazKasy& r, PtyPeer& peer) {
    // Once the count reaches zero, nothing further is answered and none of the hooks below are
    // consumed.
    if (milczPo_ == 0) return;
    // This silence does not count against MilknijPo.
    if (milczNa_ && milczNa_->first == r.mnemonik && milczNa_->second == NumerRekordu(r)) {
        milczNa_.reset();
        return;
    }
    // Each request of the mnemonic counts down. On the chosen one, the replacement runs instead of
    // everything below, so it neither counts against MilknijPo nor takes a pending error.
    if (zamiana_ && zamiana_->mnemonik == r.mnemonik && --zamiana_->zostalo == 0) {
        // Moved out and cleared before the call, so the replacement may arm a new one.
        const Obsluga f = std::move(zamiana_->obsluga);
        zamiana_.reset();
        return f(*this, r, peer);
    }
    // A negative count stays negative, so the register never falls silent.
    if (milczPo_ > 0) --milczPo_;
    if (bladCzeka_ && (bladMnemonik_.empty() || bladMnemonik_ == r.mnemonik)) {
        bladCzeka_ = false;
        return OdpowiedzBledem(peer, bladKod_);
    }
    auto it = obslugi_.find(r.mnemonik);
    // Unknown mnemonics are refused with code "1".
    if (it == obslugi_.end()) return OdpowiedzBledem(peer, "1");
    it->second(*this, r, peer);
}

}  // namespace sim
