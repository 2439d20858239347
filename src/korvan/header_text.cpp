/*
 * Converts between ten header lines, each with six attribute flags, and the single text of the tx
 * item: "&" is doubled in texts and "&" plus a letter marks an attribute. PodzielTekstNaglowka
 * reads that form back.
 */
#include "korvan/header_text.h"

std::string PodwojAmpersandy(const std::string& linia) {
    std::string w;
    w.reserve(linia.size() + 4);
    for (char c : linia) {
        w.push_back(c);
        if (c == '&') w.push_back('&');
    }
    return w;
}

std::string PrefiksAtrybutow(const FlagiNaglowka& flagi, int linia) {
    std::string w;
    for (int a = 0; a < kAtrybutowLinii; ++a)
        if (flagi[a][linia] == 1) w += std::string{'&', kLiteryAtrybutow[a]};
    return w;
}

std::string PozycjaTx(const LinieNaglowka& linie, const std::array<std::string, kLiniiNaglowka>& prefiksy) {
    std::string w = "tx";
    for (int k = 0; k < kLiniiNaglowka; ++k) {
        w += prefiksy[k];
        w += linie[k];
        w.push_back('\n');
    }
    w.push_back('\t');
    return w;
}

namespace {
int IndeksAtrybutu(char c) {
    for (int a = 0; a < kAtrybutowLinii; ++a)
        if (kLiteryAtrybutow[a] == c) return a;
    return -1;
}
}  // namespace

void PodzielTekstNaglowka(const std::string& tekst, LinieNaglowka& linie, FlagiNaglowka& flagi) {
    std::string zebrane;
    int linia = 0;
    for (std::size_t i = 0; i < tekst.size(); ++i) {
        const char c = tekst[i];
        if (c == '\n') {
            // LFs past the tenth still advance linia, so later lines and their flags are dropped
            // rather than written over line ten.
            if (linia < kLiniiNaglowka) linie[linia] = zebrane;
            zebrane.clear();
            ++linia;
        } else if (c == '&') {
            if (i + 1 >= tekst.size()) break;  // a lone "&" at the very end: nothing follows
            const char nast = tekst[++i];
            if (nast == '&') {
                zebrane.push_back('&');
            } else if (int a = IndeksAtrybutu(nast); a >= 0) {
                if (linia < kLiniiNaglowka) flagi[a][linia] = 1;
            }
        } else {
            zebrane.push_back(c);
        }
    }
}

std::string TekstNaglowkaZRamki(const std::string& ramka) {
    const auto tx = ramka.find("tx");
    const auto token = ramka.rfind('@');
    // token < tx + 2 also rejects an "@" before or inside "tx", which keeps the substr length from
    // wrapping.
    if (tx == std::string::npos || token == std::string::npos || token < tx + 2) return {};
    // The result keeps the TAB that closes the tx item; it lies after the last LF, so the split
    // ignores it.
    return ramka.substr(tx + 2, token - (tx + 2));
}
