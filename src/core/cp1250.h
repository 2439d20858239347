#pragma once
// Windows-1250 is the program's 8-bit text. Source files are UTF-8, so texts with Polish letters
// are written as "Błąd"_w: converted to Windows-1250 at compile time. At run time Utf8DoCp1250 and
// Cp1250DoUtf8 convert (tests, diagnostics; widgets use Qt's codec at their boundary).
#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kv::cp1250 {

// Unicode code point of each byte 0x80..0xFF (0 where the code page has no character).
inline constexpr char32_t kGorna[128] = {
    0x20AC, 0x0000, 0x201A, 0x0000, 0x201E, 0x2026, 0x2020, 0x2021,
    0x0000, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0x0000, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0000, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

constexpr int BajtDla(char32_t cp) {
    if (cp < 0x80) return static_cast<int>(cp);
    for (int i = 0; i < 128; ++i)
        if (kGorna[i] == cp) return 0x80 + i;
    return -1;
}

// Decodes one UTF-8 sequence at s[i]; advances i.
constexpr char32_t NastepnyZnak(std::string_view s, std::size_t& i) {
    const auto b = static_cast<unsigned char>(s[i]);
    int n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > s.size()) throw std::invalid_argument("UTF-8");
    char32_t cp = n == 1 ? b : n == 2 ? (b & 0x1F) : n == 3 ? (b & 0x0F) : (b & 0x07);
    for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    i += n;
    return cp;
}

template <std::size_t N>
struct Literal {
    char dane[N]{};
    constexpr Literal(const char (&s)[N]) { std::copy_n(s, N, dane); }
};

template <Literal S>
struct Zakodowany {
    static constexpr std::size_t Dlugosc() {
        std::string_view v(S.dane, sizeof(S.dane) - 1);
        std::size_t i = 0, n = 0;
        while (i < v.size()) { NastepnyZnak(v, i); ++n; }
        return n;
    }
    static constexpr std::array<char, Dlugosc() + 1> Bajty() {
        std::array<char, Dlugosc() + 1> w{};
        std::string_view v(S.dane, sizeof(S.dane) - 1);
        std::size_t i = 0, n = 0;
        while (i < v.size()) {
            int b = BajtDla(NastepnyZnak(v, i));
            if (b < 0) throw std::invalid_argument("no such letter in Windows-1250");
            w[n++] = static_cast<char>(b);
        }
        return w;
    }
    static constexpr auto wartosc = Bajty();
};

}  // namespace kv::cp1250

// "Błąd"_w: the Windows-1250 bytes of a UTF-8 source text.
template <kv::cp1250::Literal S>
std::string operator""_w() {
    const auto& b = kv::cp1250::Zakodowany<S>::wartosc;
    return std::string(b.data(), b.size() - 1);
}

// Run-time conversions; a character the code page lacks becomes "?".
std::string Utf8DoCp1250(std::string_view utf8);
std::string Cp1250DoUtf8(std::string_view cp1250);
