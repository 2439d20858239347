/*
 * Parses typed and device texts into numbers without using the locale. SprobujCalkowita and
 * SprobujRzeczywista check the grammar and return false on failure. Calkowita and Rzeczywista
 * throw BladKonwersji with the text quoted in UTF-8. Setne validates with SprobujRzeczywista, then
 * reads the digits again as exact hundredths.
 */
#include "core/conversion.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "core/cp1250.h"

namespace kv {

namespace {
bool Cyfra(char c) { return c >= '0' && c <= '9'; }
}  // namespace

bool SprobujCalkowita(const std::string& tekst, int& wynik) {
    std::size_t i = 0;
    while (i < tekst.size() && tekst[i] == ' ') ++i;
    bool minus = false;
    // Only one sign is allowed, before any "$" or "0x"; blanks may only come before it, and
    // trailing blanks fail.
    if (i < tekst.size() && (tekst[i] == '+' || tekst[i] == '-')) minus = tekst[i++] == '-';
    int podstawa = 10;
    if (i < tekst.size() && tekst[i] == '$') {
        podstawa = 16;
        ++i;
    } else if (i + 1 < tekst.size() && tekst[i] == '0' && (tekst[i + 1] == 'x' || tekst[i + 1] == 'X')) {
        podstawa = 16;
        i += 2;
    }
    // Empty text, a bare sign or a bare prefix fails.
    if (i == tekst.size()) return false;
    std::int64_t w = 0;
    for (; i < tekst.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(tekst[i]);
        int d;
        if (Cyfra(c))
            d = c - '0';
        else if (podstawa == 16 && std::isxdigit(c))
            d = std::tolower(c) - 'a' + 10;
        else
            return false;
        w = w * podstawa + d;
        // Stops as soon as the value passes 2^32, before the 64-bit accumulator could overflow on
        // a long run of digits.
        if (w > 0x100000000LL) return false;
    }
    if (podstawa == 16) {
        // Hexadecimal texts give the 32-bit pattern ($FFFFFFFF is -1).
        if (w > 0xFFFFFFFFLL) return false;
        std::int32_t bity = static_cast<std::int32_t>(static_cast<std::uint32_t>(w));
        // For example "$FFFFFFFF" gives bity -1, and "-$FFFFFFFF" gives 1.
        wynik = minus ? -bity : bity;
        return true;
    }
    if (minus) w = -w;
    // Decimal text must fit int after the sign: "-2147483648" passes, "2147483648" fails.
    if (w < INT32_MIN || w > INT32_MAX) return false;
    wynik = static_cast<int>(w);
    return true;
}

bool SprobujRzeczywista(const std::string& tekst, double& wynik) {
    std::size_t od = tekst.find_first_not_of(' ');
    if (od == std::string::npos) return false;
    const std::size_t doZnaku = tekst.find_last_not_of(' ');
    // Blanks are trimmed at both ends, so t is non-empty and t[i] below is valid.
    const std::string t = tekst.substr(od, doZnaku - od + 1);
    std::string c;  // the same number in the C form
    std::size_t i = 0;
    if (t[i] == '+' || t[i] == '-') c += t[i++];
    bool cyfry = false;
    while (i < t.size() && Cyfra(t[i])) c += t[i++], cyfry = true;
    if (i < t.size() && t[i] == ',') {
        c += '.';
        ++i;
        while (i < t.size() && Cyfra(t[i])) c += t[i++], cyfry = true;
    }
    // At least one digit is needed before or after the comma: ",5" is accepted, while "," and "-"
    // are not.
    if (!cyfry) return false;
    // "-1,5E+05" becomes "-1.5e+05"; an exponent mark needs at least one digit.
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        c += 'e';
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) c += t[i++];
        bool wykladnik = false;
        while (i < t.size() && Cyfra(t[i])) c += t[i++], wykladnik = true;
        if (!wykladnik) return false;
    }
    if (i != t.size()) return false;
    // from_chars does not follow the process locale (the windows run under the user's own).
    double w = 0;
    // from_chars does not take a leading '+', so it is skipped.
    const char* poczatek = c.c_str() + (c[0] == '+' ? 1 : 0);
    auto [koniec, blad] = std::from_chars(poczatek, c.c_str() + c.size(), w);
    // Out-of-range results such as "1E400" fail instead of giving infinity.
    if (blad != std::errc() || koniec != c.c_str() + c.size() || !std::isfinite(w)) return false;
    wynik = w;
    return true;
}

bool CalkowitaUrzadzenia(const std::string& tekst, int& wynik) {
    const char* koniec = tekst.data() + tekst.size();
    int w = 0;
    const auto [reszta, blad] = std::from_chars(tekst.data(), koniec, w);
    // Blanks, a '+' or trailing characters leave an error or an unread rest; values beyond int
    // give result_out_of_range.
    if (tekst.empty() || blad != std::errc() || reszta != koniec) return false;
    wynik = w;
    return true;
}

int Calkowita(const std::string& tekst) {
    int w = 0;
    if (!SprobujCalkowita(tekst, w)) throw BladKonwersji("'" + Cp1250DoUtf8(tekst) + "' is not a valid integer value");
    return w;
}

double Rzeczywista(const std::string& tekst) {
    double w = 0;
    if (!SprobujRzeczywista(tekst, w))
        throw BladKonwersji("'" + Cp1250DoUtf8(tekst) + "' is not a valid floating point value");
    return w;
}

std::int64_t Setne(const std::string& tekst) {
    double kontrola = 0;
    if (!SprobujRzeczywista(tekst, kontrola))
        throw BladKonwersji("'" + Cp1250DoUtf8(tekst) + "' is not a valid floating point value");
    // The grammar is the one checked above: blanks, sign, digits [, digits] [e sign digits].
    std::size_t i = tekst.find_first_not_of(' ');
    bool minus = false;
    // i points at a non-blank because validation passed.
    if (tekst[i] == '+' || tekst[i] == '-') minus = tekst[i++] == '-';
    std::string cyfry;  // every digit of the number, the decimal point left out
    long long wykladnik = 2;  // hundredths: the point moves two places to the right
    while (i < tekst.size() && Cyfra(tekst[i])) cyfry += tekst[i++];
    if (i < tekst.size() && tekst[i] == ',') {
        ++i;
        while (i < tekst.size() && Cyfra(tekst[i])) cyfry += tekst[i++], --wykladnik;
    }
    if (i < tekst.size() && (tekst[i] == 'e' || tekst[i] == 'E')) {
        ++i;
        bool ujemny = false;
        if (tekst[i] == '+' || tekst[i] == '-') ujemny = tekst[i++] == '-';
        long long w = 0;
        while (i < tekst.size() && Cyfra(tekst[i])) w = std::min(w * 10 + (tekst[i++] - '0'), 100000LL);
        wykladnik += ujemny ? -w : w;
    }
    const std::size_t pierwsza = cyfry.find_first_not_of('0');
    // All-zero digits, as in "0,00" or "-0", give 0 with no sign.
    if (pierwsza == std::string::npos) return 0;
    cyfry.erase(0, pierwsza);
    // Digits after the hundredths are dropped; the rest must fit.
    if (wykladnik < 0) {
        // Every digit lies below the hundredths here: "-0,009" leaves cyfry 9 with wykladnik -1
        // and returns 0.
        if (static_cast<long long>(cyfry.size()) <= -wykladnik) return 0;
        cyfry.resize(cyfry.size() - static_cast<std::size_t>(-wykladnik));
        wykladnik = 0;
    }
    // 18 digits always fit in int64_t; for example "1E2" gives cyfry 1 and wykladnik 4, so the
    // result is 10000.
    if (static_cast<long long>(cyfry.size()) + wykladnik > 18) throw BladKonwersji("Invalid floating point operation");
    cyfry.append(static_cast<std::size_t>(wykladnik), '0');
    std::int64_t w = 0;
    for (char c : cyfry) w = w * 10 + (c - '0');
    return minus ? -w : w;
}

}  // namespace kv

std::string LiteraPTUNaCyfre(const std::string& litera) {
    // 'C' gives "2".
    if (litera.size() == 1 && litera[0] >= 'A' && litera[0] <= 'G') return std::string(1, static_cast<char>('0' + (litera[0] - 'A')));
    return {};
}
