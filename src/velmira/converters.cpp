/*
 * Formats doubles as text with "," as the decimal separator and converts between the register's
 * scaled whole numbers and edited texts. LiczbaStalo writes fixed decimals and LiczbaOgolnie
 * writes up to 15 significant digits. The divide family reads a text with kv::Rzeczywista, scales
 * it down, writes it fixed and turns the "," into ".". The multiply family scales up and writes
 * through LiczbaOgolnie.
 */
#include "velmira/converters.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace kv {

namespace {

// A "-0,00" is written without its sign.
std::string BezMinusaPrzyZerze(std::string t) {
    // Drops the sign only when everything after it is "0", "," or ".". For example, -0,001 with
    // two decimals gives "-0,00", which becomes "0,00". An empty text is returned as is.
    if (!t.empty() && t[0] == '-' && t.find_first_not_of("0,.", 1) == std::string::npos) t.erase(0, 1);
    return t;
}

}  // namespace

std::string LiczbaStalo(double wartosc, int miejsca) {
    char bufor[400];
    auto [p, ec] = std::to_chars(bufor, bufor + sizeof(bufor), wartosc, std::chars_format::fixed, miejsca);
    // When to_chars fails, for example because the buffer is too small, the result is an empty
    // text rather than a partial one.
    if (ec != std::errc()) return {};
    std::string t(bufor, p);
    auto kropka = t.find('.');
    if (kropka != std::string::npos) t[kropka] = ',';
    return BezMinusaPrzyZerze(t);
}

std::string LiczbaOgolnie(double wartosc) {
    // A negative zero compares equal to 0, so it also gives "0", as do infinities and NaN.
    if (wartosc == 0 || !std::isfinite(wartosc)) return "0";
    // Fifteen significant digits, rounded, as d.dddddddddddddde±x.
    char bufor[64];
    // A precision of 14 in scientific form means one digit before the point and 14 after, so 15
    // significant digits. Rounding there absorbs binary noise: 1.1 * 100 is 110.00000000000001,
    // which gives "110".
    auto [p, ec] = std::to_chars(bufor, bufor + sizeof(bufor), wartosc, std::chars_format::scientific, 14);
    if (ec != std::errc()) return "0";
    std::string t(bufor, p);
    const bool ujemna = t[0] == '-';
    if (ujemna) t.erase(0, 1);
    const auto e = t.find('e');
    const int wykladnik = std::atoi(t.c_str() + e + 1);
    // Joins the leading digit with the fraction digits, skipping the ".". For example, 1234.5
    // gives "1.23450000000000e+03", so the exponent is 3 and the trimmed digits are "12345".
    std::string cyfry = t.substr(0, 1) + t.substr(2, e - 2);
    while (cyfry.size() > 1 && cyfry.back() == '0') cyfry.pop_back();

    std::string w;
    // Exponents from -5 to 14 are written without E. For example, 0.00001 has exponent -5 and
    // gives "0," followed by four zeros and "1".
    if (wykladnik >= -5 && wykladnik < 15) {
        if (wykladnik >= 0) {
            const auto calych = static_cast<std::size_t>(wykladnik) + 1;
            if (cyfry.size() <= calych) {
                // Pads with zeros up to the integer length: 1500 has digits "15" and exponent 3,
                // so four integer places and "1500".
                w = cyfry + std::string(calych - cyfry.size(), '0');
            } else {
                // Example from 1234.5: four integer places out of the digits "12345" give
                // "1234,5".
                w = cyfry.substr(0, calych) + "," + cyfry.substr(calych);
            }
        } else {
            w = "0," + std::string(static_cast<std::size_t>(-wykladnik - 1), '0') + cyfry;
        }
    } else {
        w = cyfry.substr(0, 1);
        if (cyfry.size() > 1) w += "," + cyfry.substr(1);
        // std::to_string writes a negative exponent with its sign, so 1.5e-7 gives "1,5E-7" and
        // 1.5e20 gives "1,5E20".
        w += "E" + std::to_string(wykladnik);
    }
    return ujemna ? "-" + w : w;
}

}  // namespace kv

namespace {

std::string Dziel(const std::string& tekst, double mnoznik, int miejsca) {
    if (tekst.empty()) return {};
    // Example: Przez100("12345") multiplies 12345 by 0.01, LiczbaStalo gives "123,45", and the
    // result is "123.45".
    const double iloczyn = kv::Rzeczywista(tekst) * mnoznik;
    // The fixed text has no leading blanks; its "," becomes ".".
    std::string w = kv::LiczbaStalo(iloczyn, miejsca);
    auto przecinek = w.find(',');
    if (przecinek != std::string::npos) w[przecinek] = '.';
    return w;
}

std::string Mnoz(const std::string& tekst, double mnoznik) {
    if (tekst.empty()) return {};
    // Example: Razy100("12,345") gives "1234,5", so the result need not be whole.
    return kv::LiczbaOgolnie(kv::Rzeczywista(tekst) * mnoznik);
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

std::string CyfraNaLiterePTU(const std::string& cyfra) {
    const int v = kv::Calkowita(cyfra);
    // "0" gives "A" and "6" gives "G". Any other integer, negative ones included, gives an empty
    // text.
    if (v >= 0 && v <= 6) return std::string(1, static_cast<char>('A' + v));
    return {};
}

bool CzyCalkowita(const std::string& tekst) {
    // Skips a single leading "-". Both the empty text and a lone "-" give false, "+5" gives false,
    // and "007" gives true.
    std::size_t i = !tekst.empty() && tekst[0] == '-' ? 1 : 0;
    if (i == tekst.size()) return false;
    for (; i < tekst.size(); ++i)
        if (tekst[i] < '0' || tekst[i] > '9') return false;
    return true;
}
