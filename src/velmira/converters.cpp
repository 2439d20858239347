#include "velmira/converters.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace kv {

namespace {

bool Cyfra(char c) { return c >= '0' && c <= '9'; }
bool Odstep(char c) { return c == ' ' || c == '\t'; }

int WartoscHex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A "-0,00" is written without its sign.
std::string BezMinusaPrzyZerze(std::string t) {
    if (!t.empty() && t[0] == '-' && t.find_first_not_of("0,.", 1) == std::string::npos) t.erase(0, 1);
    return t;
}

}  // namespace

BladKonwersji::BladKonwersji(const std::string& tekst)
    : std::runtime_error("'" + tekst + "' nie jest poprawną liczbą") {}

double TekstNaLiczbe(const std::string& tekst) {
    // Rebuilt as a plain ASCII number with "." and read with from_chars, which ignores the locale.
    std::size_t i = 0, n = tekst.size();
    while (i < n && Odstep(tekst[i])) ++i;
    std::string ascii;
    bool ujemna = false;
    if (i < n && (tekst[i] == '+' || tekst[i] == '-')) ujemna = tekst[i++] == '-';
    std::string calosc, ulamek;
    while (i < n && Cyfra(tekst[i])) calosc += tekst[i++];
    if (i < n && tekst[i] == ',') {
        ++i;
        while (i < n && Cyfra(tekst[i])) ulamek += tekst[i++];
    }
    if (calosc.empty() && ulamek.empty()) throw BladKonwersji(tekst);
    ascii = (calosc.empty() ? "0" : calosc) + "." + (ulamek.empty() ? "0" : ulamek);
    if (i < n && (tekst[i] == 'e' || tekst[i] == 'E')) {
        ++i;
        std::string wyk = "e";
        if (i < n && (tekst[i] == '+' || tekst[i] == '-')) wyk += tekst[i++];
        std::size_t poczatek = i;
        while (i < n && Cyfra(tekst[i])) wyk += tekst[i++];
        if (i == poczatek) throw BladKonwersji(tekst);
        ascii += wyk;
    }
    while (i < n && Odstep(tekst[i])) ++i;
    if (i != n) throw BladKonwersji(tekst);
    double w = 0;
    auto [p, ec] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), w, std::chars_format::general);
    if (ec != std::errc() || p != ascii.data() + ascii.size() || !std::isfinite(w)) throw BladKonwersji(tekst);
    return ujemna ? -w : w;
}

int TekstNaCalkowita(const std::string& tekst) {
    std::size_t i = 0, n = tekst.size();
    while (i < n && Odstep(tekst[i])) ++i;
    bool ujemna = false;
    if (i < n && (tekst[i] == '+' || tekst[i] == '-')) ujemna = tekst[i++] == '-';
    int podstawa = 10;
    if (i < n && tekst[i] == '$') {
        podstawa = 16;
        ++i;
    } else if (i + 1 < n && tekst[i] == '0' && (tekst[i + 1] == 'x' || tekst[i + 1] == 'X')) {
        podstawa = 16;
        i += 2;
    }
    if (i == n) throw BladKonwersji(tekst);
    std::int64_t w = 0;
    for (; i < n; ++i) {
        int c = podstawa == 16 ? WartoscHex(tekst[i]) : (Cyfra(tekst[i]) ? tekst[i] - '0' : -1);
        if (c < 0) throw BladKonwersji(tekst);
        w = w * podstawa + c;
        if (w > static_cast<std::int64_t>(std::numeric_limits<int>::max()) + 1) throw BladKonwersji(tekst);
    }
    if (ujemna) w = -w;
    if (w > std::numeric_limits<int>::max() || w < std::numeric_limits<int>::min()) throw BladKonwersji(tekst);
    return static_cast<int>(w);
}

std::string LiczbaStalo(double wartosc, int miejsca) {
    char bufor[400];
    auto [p, ec] = std::to_chars(bufor, bufor + sizeof(bufor), wartosc, std::chars_format::fixed, miejsca);
    if (ec != std::errc()) return {};
    std::string t(bufor, p);
    auto kropka = t.find('.');
    if (kropka != std::string::npos) t[kropka] = ',';
    return BezMinusaPrzyZerze(t);
}

std::string LiczbaOgolnie(double wartosc) {
    if (wartosc == 0 || !std::isfinite(wartosc)) return "0";
    // Fifteen significant digits, rounded, as d.dddddddddddddde±x.
    char bufor[64];
    auto [p, ec] = std::to_chars(bufor, bufor + sizeof(bufor), wartosc, std::chars_format::scientific, 14);
    if (ec != std::errc()) return "0";
    std::string t(bufor, p);
    const bool ujemna = t[0] == '-';
    if (ujemna) t.erase(0, 1);
    const auto e = t.find('e');
    const int wykladnik = std::atoi(t.c_str() + e + 1);
    std::string cyfry = t.substr(0, 1) + t.substr(2, e - 2);
    while (cyfry.size() > 1 && cyfry.back() == '0') cyfry.pop_back();

    std::string w;
    if (wykladnik >= -5 && wykladnik < 15) {
        if (wykladnik >= 0) {
            const auto calych = static_cast<std::size_t>(wykladnik) + 1;
            if (cyfry.size() <= calych) {
                w = cyfry + std::string(calych - cyfry.size(), '0');
            } else {
                w = cyfry.substr(0, calych) + "," + cyfry.substr(calych);
            }
        } else {
            w = "0," + std::string(static_cast<std::size_t>(-wykladnik - 1), '0') + cyfry;
        }
    } else {
        w = cyfry.substr(0, 1);
        if (cyfry.size() > 1) w += "," + cyfry.substr(1);
        w += "E" + std::to_string(wykladnik);
    }
    return ujemna ? "-" + w : w;
}

}  // namespace kv

namespace {

std::string Dziel(const std::string& tekst, double mnoznik, int miejsca) {
    if (tekst.empty()) return {};
    const double iloczyn = kv::TekstNaLiczbe(tekst) * mnoznik;
    // The fixed text has no leading blanks; its "," becomes ".".
    std::string w = kv::LiczbaStalo(iloczyn, miejsca);
    auto przecinek = w.find(',');
    if (przecinek != std::string::npos) w[przecinek] = '.';
    return w;
}

std::string Mnoz(const std::string& tekst, double mnoznik) {
    if (tekst.empty()) return {};
    return kv::LiczbaOgolnie(kv::TekstNaLiczbe(tekst) * mnoznik);
}

}  // namespace

std::string Przez10000(const std::string& t) { return Dziel(t, 0.0001, 4); }
std::string Przez100(const std::string& t) { return Dziel(t, 0.01, 2); }
std::string Przez1000(const std::string& t) { return Dziel(t, 0.001, 3); }
std::string Przez100Szeroko(const std::string& t) { return Dziel(t, 0.01, 2); }

std::string Razy10000(const std::string& t) { return Mnoz(t, 10000); }
std::string Razy100(const std::string& t) { return Mnoz(t, 100); }
std::string Razy1000(const std::string& t) { return Mnoz(t, 1000); }
std::string Razy100b(const std::string& t) { return Mnoz(t, 100); }

std::string LiteraPTUNaCyfre(const std::string& litera) {
    if (litera.size() == 1 && litera[0] >= 'A' && litera[0] <= 'G') return std::string(1, static_cast<char>('0' + (litera[0] - 'A')));
    return {};
}

std::string CyfraNaLiterePTU(const std::string& cyfra) {
    const int v = kv::TekstNaCalkowita(cyfra);
    if (v >= 0 && v <= 6) return std::string(1, static_cast<char>('A' + v));
    return {};
}

bool CzyCalkowita(const std::string& tekst) {
    std::size_t i = !tekst.empty() && tekst[0] == '-' ? 1 : 0;
    if (i == tekst.size()) return false;
    for (; i < tekst.size(); ++i)
        if (tekst[i] < '0' || tekst[i] > '9') return false;
    return true;
}
