/*
 * Text helpers for the protocol code and the windows: separator swaps, amount and rate formatting,
 * the window title, XON/XOFF screening, and recoding of the eighteen Polish letters through
 * kLitery, whose rows are letters and whose columns are code pages. RecodePolish swaps bytes in
 * place. Rekoduj wraps it for the Windows-1250/Mazovia pair and then trims the result to the
 * device command limits.
 */
#include "core/text.h"

#include <algorithm>
#include <cstring>

#include "core/cp1250.h"
#include "platform/version.h"

namespace {
// Rows: Ą ą Ć ć Ę ę Ł ł Ń ń Ó ó Ś ś Ź ź Ż ż; columns: CP852, Mazovia, Windows-1250, ISO-8859-2.
constexpr unsigned char kLitery[18][4] = {
    {0xA4, 0x8F, 0xA5, 0xA1}, {0xA5, 0x86, 0xB9, 0xB1}, {0x8F, 0x95, 0xC6, 0xC6},
    {0x86, 0x8D, 0xE6, 0xE6}, {0xA8, 0x90, 0xCA, 0xCA}, {0xA9, 0x91, 0xEA, 0xEA},
    {0x9D, 0x9C, 0xA3, 0xA3}, {0x88, 0x92, 0xB3, 0xB3}, {0xE3, 0xA5, 0xD1, 0xD1},
    {0xE4, 0xA4, 0xF1, 0xF1}, {0xE0, 0xA3, 0xD3, 0xD3}, {0xA2, 0xA2, 0xF3, 0xF3},
    {0x97, 0x98, 0x8C, 0xA6}, {0x98, 0x9E, 0x9C, 0xB6}, {0x8D, 0xA0, 0x8F, 0xAC},
    {0xAB, 0xA6, 0x9F, 0xBC}, {0xBD, 0xA1, 0xAF, 0xAF}, {0xBE, 0xA7, 0xBF, 0xBF},
};

// Only the first occurrence is swapped; a text without z comes back unchanged.
std::string ZamienPierwszy(const std::string& t, char z, char na) {
    std::string w = t;
    auto p = w.find(z);
    if (p != std::string::npos) w[p] = na;
    return w;
}

// Recodes in memory and keeps the cut of the original file-based recoding: up to and
// including the first LF, at most 539 bytes.
std::string Rekoduj(const std::string& tekst, int z, int na) {
    // Taking substr up to strlen drops everything from the first zero byte, the same point where
    // RecodePolish would stop.
    std::string w = tekst.substr(0, std::strlen(tekst.c_str()));
    RecodePolish(z, na, w);
    // Recoding happens before the cuts, and the LF itself is kept: "ab\ncd" becomes "ab\n". Only
    // after that is the 539-byte cap applied.
    auto lf = w.find('\n');
    if (lf != std::string::npos) w.resize(lf + 1);
    if (w.size() > kMaksDlugoscRekodowania) w.resize(kMaksDlugoscRekodowania);
    return w;
}
}  // namespace

unsigned char LiteraPolska(int wiersz, int kolumna) { return kLitery[wiersz][kolumna]; }

std::string UsunXonXoff(const std::string& tekst) {
    std::string w;
    w.reserve(tekst.size());
    for (char c : tekst)
        if (c != '\x11' && c != '\x13') w.push_back(c);
    return w;
}

bool ZatrzymujeLacze(std::string_view tekst) { return tekst.find_first_of("\x11\x13") != std::string_view::npos; }

const std::string kPowodZnakLacza =
    "Tekst zawiera znak XON (0x11) lub XOFF (0x13), który wstrzymuje łącze z urządzeniem."_w;

// A single character gets a leading zero, so "7" becomes "07"; empty or longer texts pass
// unchanged.
std::string DwieCyfry(const std::string& tekst) { return tekst.size() == 1 ? "0" + tekst : tekst; }

std::string WersjaAplikacji() {
    // The four numbers of platform::kWersja are joined with dots.
    const auto& v = platform::kWersja;
    return std::to_string(v[0]) + "." + std::to_string(v[1]) + "." + std::to_string(v[2]) + "." +
           std::to_string(v[3]);
}

std::string TytulOkna(const std::string& model, const std::string& wersja) {
    return "KVQ ver. " + WersjaAplikacji() + "    Aktywne urządzenie: "_w + model + " " + wersja;
}

std::string PrzecinekNaKropke(const std::string& tekst) { return ZamienPierwszy(tekst, ',', '.'); }
std::string KropkaNaPrzecinek(const std::string& tekst) { return ZamienPierwszy(tekst, '.', ','); }

std::string StripDecimalSeparator(const std::string& tekst) {
    std::string w = tekst;
    auto p = w.find('.');
    // A comma is looked for only when the text has no dot, so both "12.50" and "12,50" become
    // "1250"; only the first separator is removed.
    if (p == std::string::npos) p = w.find(',');
    if (p != std::string::npos) w.erase(p, 1);
    return w;
}

std::string FormatAmountText(const std::string& cyfry, const std::string& separator) {
    std::string w = cyfry;
    if (w.empty())
        w = "000";
    else if (w.size() == 1)
        w = "00" + w;
    else if (w.size() == 2)
        w = "0" + w;
    // Padding to at least three digits leaves two after the separator: "5" becomes "005" and then
    // "0,05" with a comma, while "1234" becomes "12,34".
    w.insert(w.size() - 2, separator);
    return w;
}

std::string& RecodePolish(int zKolumny, int naKolumne, std::string& tekst) {
    if (zKolumny < 0 || zKolumny > 3 || naKolumne < 0 || naKolumne > 3) return tekst;
    for (char& c : tekst) {
        if (c == '\0') break;
        const auto b = static_cast<unsigned char>(c);
        for (int r = 0; r < 18; ++r) {
            // The inner break recodes each byte only once, by the first row whose source column
            // matches; a byte found in no row stays as it is.
            if (kLitery[r][zKolumny] == b) {
                c = static_cast<char>(kLitery[r][naKolumne]);
                break;
            }
        }
    }
    return tekst;
}

std::string Win1250ToMazovia(const std::string& tekst) { return Rekoduj(tekst, kWin1250, kMazovia); }
std::string MazoviaToWin1250(const std::string& tekst) { return Rekoduj(tekst, kMazovia, kWin1250); }

std::string TekstKursu(bool wlaczony, const std::string& cyfry) {
    std::string w = "0000,000000";
    if (!wlaczony) return w;
    const std::size_t n = cyfry.size();
    const std::size_t ulamek = n < 6 ? n : 6;
    // The last six digits fill the fraction from its right end, so "125" gives "0000,000125".
    w.replace(11 - ulamek, ulamek, cyfry.substr(n - ulamek));
    if (n > 6) {
        // The digits before the last six stand right-aligned before the comma (four at most).
        const std::size_t calosc = std::min<std::size_t>(n - 6, 4);
        // Example "1234567": the fraction gets "234567" and the single leading "1" goes to index
        // 3, giving "0001,234567".
        w.replace(4 - calosc, calosc, cyfry.substr(n - 6 - calosc, calosc));
    }
    return w;
}
