#pragma once
// The cash register's receipt header: five lines read with "$n" and programmed with "#n" in
// the layout of the model (TypKasy): 1 and 2 centred lines with CR and 0xFF; 4 (VOLO) lines
// ended by LF; 3, 5, 6 and 7 lines ended by LF and a bold flag per line.
// Lines travel in Mazovia; the record holds them in Windows-1250.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/exchange_result.h"

struct S_K_HDR {
    std::array<std::string, 5> Linia{};
    std::array<std::int32_t, 5> Pogrubienie{};  // 1 bold (models 3, 5, 6, 7)
    std::array<std::int32_t, 5> Centrowanie{};  // 1 centred within 20 characters (models 1, 2)
    bool operator==(const S_K_HDR&) const = default;
};

// Lines of models 1 and 2 are centred within this many characters.
inline constexpr std::size_t kSzerokoscNaglowka = 20;
extern const std::string kKomunikatZaDlugaLinia;  // "Maksymalna długość pogrubionej linii to 20 znaków."

bool KasaCmdN();  // the send step with "$n"; false when nothing was sent

// Each gives how its exchange ended; anything but Odpowiedz has been told.
// Reads the header into Rekord<S_K_HDR>, only on Odpowiedz; a malformed answer is told
// (Nieczytelna) and changes nothing.
kv::WynikWymiany OdczytajNaglowekKasy();
kv::WynikWymiany KasaSetHeader();      // models 1 and 2
kv::WynikWymiany KasaSetHeaderVolo();  // model 4
kv::WynikWymiany KasaSetHeaderAttr();  // models 3, 5, 6 and 7

// ---- Without the link ----

// A line of models 1 and 2 as sent: centred by its flag when it fits in 20 characters.
std::string WysrodkowanaLinia(const std::string& linia, std::int32_t centrowanie);

// A line as the register sends it or a header file holds it, in the record's form: leading
// blanks and control characters (the centring) dropped, Mazovia recoded to Windows-1250.
std::string LiniaNaglowkaZMazovii(const std::string& kawalek);

// Payloads of the three layouts, lines recoded to Mazovia. nullopt: a line holds CR, LF, 0xFE or
// 0xFF, or is too long to recode whole, and nothing may be sent. zaDluga (models 1 and 2) tells
// whether a centred line is over 20 characters.
std::optional<std::string> DaneKasaSetHeader(const S_K_HDR& n, bool* zaDluga = nullptr);
std::optional<std::string> DaneKasaSetHeaderVolo(const S_K_HDR& n);
std::optional<std::string> DaneKasaSetHeaderAttr(const S_K_HDR& n);

// The header of a "$n" answer for a model code, starting from `poprzedni` (Centrowanie is not
// reported, and Pogrubienie only on models 3, 5, 6 and 7). nullopt when a bold flag does not
// convert.
std::optional<S_K_HDR> NaglowekZOdpowiedzi(const std::string& odpowiedz, int typKasy, const S_K_HDR& poprzedni);
