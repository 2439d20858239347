#pragma once
// The receipt header of a KORVAN printer as one text: ten lines, each with its attribute prefix
// ("&b", "&c", "&h", "&i", "&u", "&w" in this order) and its text with every "&" doubled, each
// ended by LF. The "tx" item carries it, closed by a TAB.
#include <array>
#include <cstdint>
#include <string>

inline constexpr int kLiniiNaglowka = 10;
inline constexpr int kAtrybutowLinii = 6;
// Attribute letters in the order of the record's flag arrays and of the prefix.
inline constexpr char kLiteryAtrybutow[kAtrybutowLinii] = {'b', 'c', 'h', 'i', 'u', 'w'};

using LinieNaglowka = std::array<std::string, kLiniiNaglowka>;
// flagi[a][k]: attribute a (order of kLiteryAtrybutow) of line k+1; 1 = set.
using FlagiNaglowka = std::array<std::array<std::int32_t, kLiniiNaglowka>, kAtrybutowLinii>;

// Every "&" written as "&&".
std::string PodwojAmpersandy(const std::string& linia);

// The prefix of line k (0..9); a flag counts only when it is exactly 1.
std::string PrefiksAtrybutow(const FlagiNaglowka& flagi, int linia);

// "tx" + for each line: prefix, text, LF; then TAB. The texts are taken as they are (already
// doubled and recoded by the caller).
std::string PozycjaTx(const LinieNaglowka& linie, const std::array<std::string, kLiniiNaglowka>& prefiksy);

// Cuts a header text into lines and attributes: LF ends a line (at most ten are stored), "&&"
// gives "&", "&" and an attribute letter sets that flag of the current line, "&" and any other
// character drops both. Text after the last LF is not stored. Flags are only set, never cleared;
// lines not reached keep their texts.
void PodzielTekstNaglowka(const std::string& tekst, LinieNaglowka& linie, FlagiNaglowka& flagi);

// The header text inside a stored "hdrset" frame: from just after the first "tx" to the token
// item (the last "@"). Empty when the frame has no "tx" or no token after it.
std::string TekstNaglowkaZRamki(const std::string& ramka);
