#include "dbfiles/frame_files.h"

#include <vector>

#include "core/cp1250.h"
#include "core/notify.h"
#include "core/records.h"
#include "platform/whole_file.h"
#include "velmira/converters.h"
#include "velmira/db_catalogue.h"
#include "velmira/frame.h"
#include "velmira/register_header.h"
#include "velmira/register_info.h"
#include "velmira/register_settings.h"

namespace {

constexpr char LF = '\n';
// ESC, "R" and the two command letters come before the first piece; they are not checked.
constexpr std::size_t kPoczatekDanych = 4;
constexpr std::size_t kKawalkiNaglowka = 10;
constexpr std::size_t kKawalkiStawek = 7;

void BladOdczytu() { PokazBlad("Błąd odczytu z pliku."_w, ""); }

// The frame of a payload as the send step would write it, or nullopt after its refusal.
std::optional<std::string> RamkaKasy(const std::optional<std::string>& dane) {
    if (!dane) {
        PokazBlad(kKomunikatNiedozwolonyZnak, kSposobNiedozwolonyZnak);
        return std::nullopt;
    }
    return RamkaDoPliku(kRamkaKasy, *dane);
}

// The pieces ended by `separator` from the fifth byte on, at most `ile`; what follows the last
// separator (the check digits and the frame end) is not a piece. Missing pieces are empty.
std::vector<std::string> Kawalki(const std::string& tekst, char separator, std::size_t ile) {
    std::vector<std::string> w;
    std::size_t p = kPoczatekDanych;
    while (w.size() < ile && p < tekst.size()) {
        const std::size_t k = tekst.find(separator, p);
        if (k == std::string::npos) break;
        w.push_back(tekst.substr(p, k - p));
        p = k + 1;
    }
    w.resize(ile);
    return w;
}

using kv::baza::NaglowekCentrowany;
using kv::baza::NaglowekZAtrybutami;

std::optional<S_K_HDR> NaglowekZPliku(std::string tekst, int typ) {
    if (NaglowekCentrowany(typ)) {
        const std::size_t ff = tekst.find('\xFF');
        if (ff != std::string::npos) tekst[ff] = LF;
        for (char& c : tekst)
            if (c == '\r') c = LF;
    }
    for (char& c : tekst)
        if (c == '\xFE') c = LF;
    const auto k = Kawalki(tekst, LF, kKawalkiNaglowka);

    S_K_HDR h{};
    if (!kv::baza::MaPlikNaglowka(typ)) return h;
    for (std::size_t i = 0; i < 5; ++i) h.Linia[i] = LiniaNaglowkaZMazovii(k[i]);
    if (NaglowekZAtrybutami(typ)) {
        for (std::size_t i = 0; i < 5; ++i) {
            try {
                h.Pogrubienie[i] = kv::Calkowita(k[5 + i]);
            } catch (const kv::BladKonwersji&) {
                return std::nullopt;
            }
        }
    }
    return h;
}

}  // namespace

std::optional<std::string> RamkaNaglowkaCentrowana() {
    bool zaDluga = false;
    const auto dane = DaneKasaSetHeader(Rekord<S_K_HDR>, &zaDluga);
    // As KasaSetHeader: the over-long centred line is told once, and the header still goes.
    if (dane && zaDluga) PokazBlad(kKomunikatZaDlugaLinia, "");
    return RamkaKasy(dane);
}

std::optional<std::string> RamkaNaglowkaZAtrybutami() { return RamkaKasy(DaneKasaSetHeaderAttr(Rekord<S_K_HDR>)); }

std::optional<std::string> RamkaNaglowkaWgModelu() {
    const int typ = ModelKasy.TypKasy;
    if (NaglowekCentrowany(typ)) return RamkaNaglowkaCentrowana();
    if (NaglowekZAtrybutami(typ)) return RamkaNaglowkaZAtrybutami();
    return std::string();
}

std::optional<std::string> RamkaStawekPTU() { return RamkaKasy(DaneKasaSetPtu(StawkiPTU)); }

bool WczytaniePlikuNaglowka(const std::string& nazwaPliku) {
    std::string tekst;
    if (!CzytajPlikCaly(nazwaPliku, tekst)) {
        BladOdczytu();
        return false;
    }
    auto nowy = NaglowekZPliku(std::move(tekst), ModelKasy.TypKasy);
    if (!nowy) {
        BladOdczytu();
        return false;
    }
    Rekord<S_K_HDR> = *nowy;
    return true;
}

bool WczytaniePlikuStawek(const std::string& nazwaPliku) {
    std::string tekst;
    if (!CzytajPlikCaly(nazwaPliku, tekst)) {
        BladOdczytu();
        return false;
    }
    const auto k = Kawalki(tekst, '\t', kKawalkiStawek);
    S_K_PTU nowe;
    for (std::size_t i = 0; i < kKawalkiStawek; ++i) {
        try {
            nowe[i] = TekstStawkiPTU(k[i]);
        } catch (const kv::BladKonwersji&) {
            PokazBlad("'" + k[i] + "' is not a valid integer value", "");
            return false;
        }
    }
    StawkiPTU = nowe;
    return true;
}
