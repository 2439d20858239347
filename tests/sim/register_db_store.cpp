/*
 * Plays the register's record databases for its persona. Obsluz picks a handler by the payload's
 * two leading bytes and returns the answer frame, or none for a mnemonic it does not serve. Zapisz
 * checks each programmed record against the layout Sygnatura gives for the database and model.
 * Czytaj answers reads and can spoil chosen records on purpose. DodajBazeDanych hooks the five
 * mnemonics into a persona and keeps the persona's goods count in step with database 5.
 */
#include "sim/register_db_store.h"

#include "sim/register_persona.h"

namespace sim {

namespace {

constexpr char T = '\t';
constexpr char FE = '\xFE';

// A number field as the register reads it: empty, or an optional "-" and digits (amounts in
// hundredths, quantities in thousandths, VAT digits, flags, codes).
bool LiczbaCalkowita(const std::string& t) {
    // A lone "-" is refused, but empty text passes as an empty field; "-12" passes, "1.5" fails.
    const std::size_t i = !t.empty() && t[0] == '-' ? 1 : 0;
    if (i == 1 && t.size() == 1) return false;
    for (std::size_t k = i; k < t.size(); ++k)
        if (t[k] < '0' || t[k] > '9') return false;
    return true;
}

bool Cyfry(const std::string& t) {
    // At most nine digits, so std::stoi on an accepted text cannot overflow an int; empty text
    // fails.
    if (t.empty() || t.size() > 9) return false;
    for (char c : t)
        if (c < '0' || c > '9') return false;
    return true;
}

std::string Powtorz(char c, int n) { return std::string(static_cast<std::size_t>(n), c); }

// Cuts "text<sep>" from the front of `reszta`; false when the separator is missing.
bool Wytnij(std::string& reszta, char sep, std::string& kawalek) {
    const auto p = reszta.find(sep);
    if (p == std::string::npos) return false;
    kawalek = reszta.substr(0, p);
    reszta.erase(0, p + 1);
    return true;
}

}  // namespace

// Id and code sit between ESC "R#Z" and ESC "\"; id "00" with code "0" gives ESC "R#Z000" ESC "\".
std::string OdpowiedzKasyZ(const std::string& id, const std::string& kod) {
    return "\x1BR#Z" + id + kod + "\x1B\\";
}

// The layout holds one letter per field end: T for a tab, L for a newline, F for the 0xFE byte,
// and C for a tab whose field is not checked as a number. flaga is '0' only for databases 2, 4 and
// 5 on model 4. There is none for database 6, above 7, or for a model with no layout.
std::optional<std::string> BazaDanychKasy::Sygnatura(std::uint8_t baza, char& flaga) const {
    const int m = model_;
    const bool volo = m == 4;
    flaga = volo && (baza == 2 || baza == 4 || baza == 5) ? '0' : '1';
    switch (baza) {
        case 0: return "TLTTT";
        case 1: return m == 7 ? "TTTFF" : "TTTF";
        case 2: {
            const std::string t7 = Powtorz('T', 7), t8 = Powtorz('T', 8), t4 = Powtorz('T', 4);
            switch (m) {
                case 1:
                case 2: return "TLLTT" + t7 + t4 + "T" + t8 + "TC";
                case 3: return "TLLFFTT" + t7 + t4 + "TTT" + t8 + "TC";
                case 4: return "TLL" + Powtorz('T', 5) + t4 + t4 + "C";
                case 5:
                case 7: return "TLL" + Powtorz('F', 12) + "TT" + t7 + "T" + t8 + "TT" + t8 + "TC";
                case 6: return "TLLFFFTT" + t7 + "T" + t8 + "TT" + t8 + "TTCT";
                default: return std::nullopt;
            }
        }
        case 3: return m >= 5 && m <= 7 ? "TLLFTTT" : "TLFT";
        case 4:
            if (volo) return "TLTT";
            return m >= 5 && m <= 7 ? "TLTFFT" : "TLTFF";
        case 5:
            switch (m) {
                case 1: return "TLLTTFF";
                case 2: return "TLLTTFFT";
                case 3: return "TLLTTTFFFF";
                case 4: return "TLTFTTTT";
                case 5:
                case 6:
                case 7: return "TLLTTT" + Powtorz('F', 8);
                default: return std::nullopt;
            }
        case 7: return "TLT";
        default: return std::nullopt;  // parking tickets are not programmed
    }
}

const BazaDanychKasy::Rekord* BazaDanychKasy::Pobierz(std::uint8_t baza, int numer) const {
    auto b = bazy_.find(baza);
    if (b == bazy_.end()) return nullptr;
    auto r = b->second.find(numer);
    return r == b->second.end() ? nullptr : &r->second;
}

std::size_t BazaDanychKasy::Liczba(std::uint8_t baza) const {
    auto b = bazy_.find(baza);
    return b == bazy_.end() ? 0 : b->second.size();
}

std::map<int, BazaDanychKasy::Rekord> BazaDanychKasy::Rekordy(std::uint8_t baza) const {
    auto b = bazy_.find(baza);
    return b == bazy_.end() ? std::map<int, Rekord>{} : b->second;
}

std::optional<std::string> BazaDanychKasy::Obsluz(const std::string& payload) {
    if (payload.size() < 2) return std::nullopt;
    const std::string mn = payload.substr(0, 2);
    std::string reszta = payload.substr(2);
    std::string a, b;
    if (mn == "#p") return Zapisz(reszta);
    if (mn == "#d") return Usun(reszta);
    if (mn == "$r") {
        // The payload is the database, 0xFE, the record number and a tab, with nothing after; "5"
        // 0xFE "12" tab reads record 12 of database 5.
        if (!Wytnij(reszta, FE, a) || !Wytnij(reszta, T, b) || !reszta.empty() || !Cyfry(a) || !Cyfry(b)) {
            ostatniBlad = "malformed $r";
            return OdpowiedzKasyZ(kIdBledu, kKodZlyRekord);
        }
        return Czytaj(static_cast<std::uint8_t>(std::stoi(a)), std::stoi(b), false);
    }
    if (mn == "$b") {
        // Only model 2 sends "1" and 0xFE before the number; the prefix on another model, or its
        // absence on model 2, is refused.
        const bool prefiks = reszta.size() >= 2 && reszta[0] == '1' && reszta[1] == FE;
        if (prefiks != (model_ == 2)) {
            ostatniBlad = "goods query without the prefix of its model";
            return OdpowiedzKasyZ(kIdBledu, kKodZlyRekord);
        }
        if (prefiks) reszta.erase(0, 2);
        if (!Wytnij(reszta, T, a) || !reszta.empty() || !Cyfry(a)) {
            ostatniBlad = "malformed $b";
            return OdpowiedzKasyZ(kIdBledu, kKodZlyRekord);
        }
        // Goods reads always use database 5, and there number 0 means the first record.
        return Czytaj(5, std::stoi(a), true);
    }
    if (mn == "$w") {
        if (!Wytnij(reszta, T, a) || !reszta.empty() || !Cyfry(a)) {
            ostatniBlad = "malformed $w";
            return OdpowiedzKasyZ(kIdBledu, kKodZlyRekord);
        }
        return StanTowarow(std::stoi(a));
    }
    return std::nullopt;
}

std::string BazaDanychKasy::Zapisz(const std::string& r) {
    std::string reszta = r, baza, flaga;
    char oczekiwanaFlaga = '1';
    auto odrzuc = [&](const std::string& dlaczego) {
        ++odrzucone;
        ostatniBlad = dlaczego;
        return OdpowiedzKasyZ(kIdBledu, kKodZlyRekord);
    };
    // The header is the database number and the flag, each ended by 0xFE, such as "5" 0xFE "1"
    // 0xFE on model 1.
    if (!Wytnij(reszta, FE, baza) || !Cyfry(baza) || !Wytnij(reszta, FE, flaga))
        return odrzuc("malformed #p header");
    const auto nrBazy = static_cast<std::uint8_t>(std::stoi(baza));
    const auto sygnatura = Sygnatura(nrBazy, oczekiwanaFlaga);
    if (!sygnatura) return odrzuc("no such database on this model");
    if (flaga.size() != 1 || flaga[0] != oczekiwanaFlaga) return odrzuc("wrong flag " + flaga);
    std::vector<std::string> pola;
    std::string konce, biezace;
    // Each tab, newline or 0xFE ends a field and adds its letter to konce, so the separators
    // become a layout string to compare with the signature.
    for (char c : reszta) {
        if (c == T || c == '\n' || c == FE) {
            pola.push_back(biezace);
            konce += c == T ? 'T' : c == '\n' ? 'L' : 'F';
            biezace.clear();
        } else {
            biezace += c;
        }
    }
    if (!biezace.empty()) return odrzuc("text after the last field");
    std::string oczekiwane = *sygnatura;
    for (char& k : oczekiwane)
        if (k == 'C') k = 'T';
    if (konce != oczekiwane) return odrzuc("layout " + konce + " expected " + oczekiwane);
    if (!Cyfry(pola[0])) return odrzuc("record number " + pola[0]);
    // Records listed in odrzucaj_ get the same refusal but leave odrzucone unchanged, so a test
    // can tell a planned refusal from a layout fault.
    if (odrzucaj_.count({nrBazy, std::stoi(pola[0])})) {
        ostatniBlad = "record " + pola[0] + " refused on purpose";  // not a shape fault
        return OdpowiedzKasyZ(kIdBledu, kKodZlyRekord);
    }
    // Field 0 is the number checked above; from field 1 on, only T and F positions must be whole
    // numbers, while C and L fields keep any text.
    for (std::size_t i = 1; i < pola.size(); ++i)
        if (((*sygnatura)[i] == 'T' || (*sygnatura)[i] == 'F') && !LiczbaCalkowita(pola[i]))
            return odrzuc("field " + std::to_string(i) + " is not a whole number: " + pola[i]);
    Rekord rek;
    rek.wartosci.assign(pola.begin() + 1, pola.end());
    // The first end belongs to the record number, so konce is cut to line up with wartosci, one
    // end byte per value; a number already present is replaced.
    for (char k : konce.substr(1)) rek.konce += k == 'T' ? T : k == 'L' ? '\n' : FE;
    bazy_[nrBazy][std::stoi(pola[0])] = std::move(rek);
    ++zapisy;
    return OdpowiedzKasyZ("00", "0");
}

std::string BazaDanychKasy::Czytaj(std::uint8_t baza, int numer, bool towar) {
    auto& b = bazy_[baza];
    auto it = towar && numer == 0 ? b.begin() : b.find(numer);
    if (it == b.end()) {
        ostatniBlad = "no record " + std::to_string(numer);
        return OdpowiedzKasyZ(kIdBledu, kKodBrakRekordu);
    }
    std::optional<Uszkodzenie> uszkodz;
    char bajt = 0;
    // A razy above zero spoils that many reads, a negative one spoils every read, and zero spoils
    // none.
    if (auto u = uszkodzone_.find({baza, it->first}); u != uszkodzone_.end() && u->second.razy != 0) {
        uszkodz = u->second.jak;
        bajt = u->second.bajt;
        if (u->second.razy > 0) --u->second.razy;
    }
    const bool liczby = uszkodz == Uszkodzenie::Liczby;
    std::string cialo;
    for (std::size_t i = 0; i < it->second.wartosci.size(); ++i) {
        const char koniec = it->second.konce[i];
        // Liczby puts "1x5" in every tab or 0xFE ended field, so no number field holds a whole
        // number.
        cialo += (liczby && (koniec == T || koniec == FE) ? std::string("1x5") : it->second.wartosci[i]) + koniec;
    }
    if (towar) {
        auto nast = std::next(it);
        // A goods answer ends with its own number and the next number in the database, or 0 after
        // the last; with records 3 and 7, reading 3 ends "3" tab "7" tab. NumerNastepnego puts 'x'
        // in place of that last tab.
        cialo += std::to_string(it->first) + T + (nast == b.end() ? "0" : std::to_string(nast->first)) +
                 (uszkodz == Uszkodzenie::NumerNastepnego ? 'x' : T);
    }
    std::string ramka = PersonaKasy::RamkaDanych(towar ? "$b" : "$r", cialo);
    // A byte changed on the line: the frame and its check digits are built first.
    const auto& wartosci = it->second.wartosci;
    constexpr std::size_t kPoczatekPol = 4;  // ESC "R" and the two request bytes
    // Offsets count from the four leading frame bytes: for a first field of 6 bytes, BajtNazwy
    // overwrites index 7, its middle, and KoniecNazwy index 10, the byte ending it.
    if (uszkodz == Uszkodzenie::BajtNazwy && !wartosci.empty() && !wartosci[0].empty())
        ramka[kPoczatekPol + wartosci[0].size() / 2] = bajt;
    if (uszkodz == Uszkodzenie::KoniecNazwy && !wartosci.empty()) ramka[kPoczatekPol + wartosci[0].size()] = bajt;
    return ramka;
}

std::string BazaDanychKasy::StanTowarow(int numer) {
    const auto& b = bazy_[5];
    // wolny is the lowest free number from 1 up, so records 1, 2 and 4 give 3. The answer is "0"
    // if numer exists and "1" if not, then the count and wolny, each ended by a tab.
    int wolny = 1;
    while (b.count(wolny)) ++wolny;
    const std::string cialo = std::string(b.count(numer) ? "0" : "1") + T + std::to_string(b.size()) + T +
                              std::to_string(wolny) + T;
    return PersonaKasy::RamkaDanych("$w", cialo);
}

std::string BazaDanychKasy::Usun(const std::string& r) {
    std::string reszta = r, a, n;
    // The same layout as "$r": database, 0xFE, record number, tab.
    if (!Wytnij(reszta, FE, a) || !Wytnij(reszta, T, n) || !reszta.empty() || !Cyfry(a) || !Cyfry(n)) {
        ostatniBlad = "malformed #d";
        return OdpowiedzKasyZ(kIdBledu, kKodZlyRekord);
    }
    auto& b = bazy_[static_cast<std::uint8_t>(std::stoi(a))];
    if (!b.erase(std::stoi(n))) {
        ostatniBlad = "no record to delete";
        return OdpowiedzKasyZ(kIdBledu, kKodBrakRekordu);
    }
    return OdpowiedzKasyZ("00", "0");
}

std::shared_ptr<BazaDanychKasy> DodajBazeDanych(PersonaKasy& kasa) {
    // The store takes its model from the persona's register type, so the layouts follow that
    // model.
    auto baza = std::make_shared<BazaDanychKasy>(kasa.Stan().typKasy);
    for (const char* m : {"#p", "$r", "$b", "$w", "#d"}) {
        kasa.DodajObsluge(m, [baza](PersonaKasy& k, const RozkazKasy& r, PtyPeer& peer) {
            // A command that carries parametry is refused as a bad record before the store sees
            // it.
            if (!r.parametry.empty()) return k.OdpowiedzBledem(peer, BazaDanychKasy::kKodZlyRekord);
            std::string odpowiedz = baza->Obsluz(r.ladunek).value();
            // A goods record programmed or deleted: the goods count of "$z" follows the store.
            if ((r.mnemonik == "#p" || r.mnemonik == "#d") && r.dane.rfind("5\xFE", 0) == 0)
                k.Stan().liczby[5] = std::to_string(baza->Liczba(5));
            // Only data frames, never the "#Z" status answers, are replaced by a substitution the
            // persona holds for the mnemonic.
            const bool zDanymi = odpowiedz.compare(0, 4, "\x1BR#Z") != 0;
            if (zDanymi)
                if (auto pola = k.WezPodmiane(r.mnemonik)) odpowiedz = PersonaKasy::RamkaDanych(r.mnemonik, *pola);
            peer.Odpowiedz(odpowiedz);
        });
    }
    return baza;
}

}  // namespace sim
