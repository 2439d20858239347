/*
 * Builds the "#n" payloads of the three header layouts and parses a "$n" answer back into S_K_HDR.
 * Each payload builder walks the five lines and recodes each one through LiniaMazovia. If any line
 * is refused, the whole payload becomes nullopt, so nothing is sent. The parser starts from the
 * previous record. It takes the bold flags first when the model catalogue says the model has them,
 * then the five lines through LiniaNaglowkaZMazovii.
 */
#include "velmira/register_header.h"

#include "core/cp1250.h"
#include "core/text.h"
#include "velmira/converters.h"
#include "velmira/db_catalogue.h"
#include "velmira/register_info.h"

const std::string kKomunikatZaDlugaLinia = "Maksymalna długość pogrubionej linii to 20 znaków."_w;

namespace {

// A line that would shift the others, or that the recoding would cut, cannot be sent.
std::optional<std::string> LiniaMazovia(const std::string& linia) {
    if (linia.find_first_of(std::string_view("\r\n\xFE\xFF", 4)) != std::string::npos) return std::nullopt;
    if (linia.find('\0') != std::string::npos || linia.size() > kMaksDlugoscRekodowania) return std::nullopt;
    return Win1250ToMazovia(linia);
}

}  // namespace

std::string LiniaNaglowkaZMazovii(const std::string& kawalek) {
    std::size_t i = 0;
    while (i < kawalek.size() && static_cast<unsigned char>(kawalek[i]) <= ' ') ++i;
    return MazoviaToWin1250(kawalek.substr(i));
}

std::string WysrodkowanaLinia(const std::string& linia, std::int32_t centrowanie) {
    const std::size_t n = linia.size();
    // Empty lines, lines whose flag is not 1 and lines over 20 characters are returned unchanged.
    // Padding rounds down: a 6-character line gets 7 spaces, and a 7-character line gets 6.
    if (n == 0 || centrowanie != 1 || n > kSzerokoscNaglowka) return linia;
    return std::string((kSzerokoscNaglowka - n) / 2, ' ') + linia;
}

std::optional<std::string> DaneKasaSetHeader(const S_K_HDR& h, bool* zaDluga) {
    if (zaDluga) *zaDluga = false;
    std::string d = "#n";
    for (std::size_t i = 0; i < 5; ++i) {
        // The check uses the raw line before centring. An over-long centred line is still sent,
        // uncentred.
        if (h.Centrowanie[i] == 1 && h.Linia[i].size() > kSzerokoscNaglowka && zaDluga) *zaDluga = true;
        auto l = LiniaMazovia(WysrodkowanaLinia(h.Linia[i], h.Centrowanie[i]));
        if (!l) return std::nullopt;
        d += *l;
        // The first four lines end with CR and the fifth with 0xFF, so no CR trails the payload.
        d += i < 4 ? '\r' : '\xFF';
    }
    return d;
}

std::optional<std::string> DaneKasaSetHeaderVolo(const S_K_HDR& h) {
    std::string d = "#n";
    for (const auto& linia : h.Linia) {
        auto l = LiniaMazovia(linia);
        if (!l) return std::nullopt;
        d += *l + kSepLF;
    }
    return d;
}

std::optional<std::string> DaneKasaSetHeaderAttr(const S_K_HDR& h) {
    auto d = DaneKasaSetHeaderVolo(h);
    if (!d) return std::nullopt;
    // The five bold flags follow all five lines, each as decimal text ended by 0xFE.
    for (auto b : h.Pogrubienie) *d += std::to_string(b) + kSepFE;
    return d;
}

std::optional<S_K_HDR> NaglowekZOdpowiedzi(const std::string& odpowiedz, int typKasy, const S_K_HDR& poprzedni) {
    // Turning 0xFE into LF lets one separator kind split the flags and the lines alike. Ten slots
    // hold five flags and five lines. The piece before ESC "\" is not kept.
    std::string kopia = odpowiedz;
    for (char& c : kopia)
        if (c == kSepFE) c = kSepLF;
    const auto sloty = PodzielOdpowiedzKasy(kopia, {&kSepLF, 1}, 10, false);
    S_K_HDR h = poprzedni;
    std::size_t pierwszaLinia = 0;
    // A flag that does not convert rejects the whole answer, so the caller's record is never half
    // updated. Centrowanie always comes from poprzedni.
    if (kv::baza::NaglowekZAtrybutami(typKasy)) {
        for (std::size_t i = 0; i < 5; ++i) {
            try {
                h.Pogrubienie[i] = kv::Calkowita(sloty[i]);
            } catch (const kv::BladKonwersji&) {
                return std::nullopt;
            }
        }
        pierwszaLinia = 5;
    }
    // Missing slots are empty strings, so a short answer gives empty lines rather than a failure.
    for (std::size_t i = 0; i < 5; ++i) h.Linia[i] = LiniaNaglowkaZMazovii(sloty[pierwszaLinia + i]);
    return h;
}
