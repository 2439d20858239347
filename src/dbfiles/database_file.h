#pragma once
// The database text file: one cash-register database, a header line and one line per record.
//
//     @DEVICEVER:<version> TAB CR LF          (left out in the sections of a register archive)
//     <field> TAB <field> TAB ... CR LF       (one line per record)
//
// Every field is followed by a TAB; a VOLO goods line ends its last field with 0xFF instead.
// Lines end with CR LF. Goods lines carry their own record number; every other line is the
// record of its position (line n is slot n), an unreadable slot written as the default line.
// Texts are Windows-1250 as the records hold them; the only converted value is the quantity
// of a shortcut key, written in thousandths.
//
// This header holds the format as data (one row per record type) and its writing and reading
// functions; the savers, the programmers, the archive, the offline editors and the goods
// conversion all go through it. No device traffic and no windows here.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "velmira/db_records.h"

namespace kv::plik {

// How the loader takes a column's text into the record; the writer converts only Tysieczne.
enum class Znak : std::uint8_t {
    Tekst,      // as the line holds it
    Przecinek,  // an amount, quantity or rate: the first "." becomes ","
    Tysieczne,  // the key quantity: thousandths in the line, Przez1000 then "," in the record
};

struct KolumnaPliku {
    std::uint8_t pole;  // record field of the column
    Znak znak;
};

// The line of one record type.
struct UkladLinii {
    const kv::baza::UkladRekordu* rekord;   // the record type (and its global current record)
    std::vector<KolumnaPliku> kolumny;      // line columns in order
    std::vector<std::string> domyslne;      // default line, column by column; empty for goods
    bool towar = false;                     // goods: the line names its record number
    bool volo = false;                      // 0xFF after the last field instead of TAB

    // The field of the record number (for goods also written as a column).
    std::uint8_t PoleNumeru() const { return rekord->NumerRekordu(); }
};

// The line layout of a database (0 packages, 1 keys, 2 cashiers or drivers, 3 payment forms,
// 4 discounts and markups, 5 goods, 7 goods groups) on a model, found through the record type
// that kv::baza::UkladDla chooses; nullptr where there is none (parking tickets, goods or
// cashiers of a model code outside 1..7).
const UkladLinii* UkladLiniiDla(std::uint8_t baza, std::uint8_t model);
// Every line layout once, in no particular order (tests).
std::span<const UkladLinii> WszystkieUkladyLinii();

// ---- Writing ----

// "@DEVICEVER:" + version + TAB + CR LF.
std::string NaglowekPliku(std::string_view wersja);

// The line of a record from its fields (indexed by record field number: the global record, or
// an editor's row), CR LF included. A TAB, CR or LF inside a field (and 0xFF in a VOLO goods
// line) is written as a blank, so that the columns stay in place. The key quantity goes out as
// Razy1000(KropkaNaPrzecinek(field)); a quantity that is not a number throws kv::BladKonwersji
// ("'%s' is not a valid floating point value"), nothing else throws.
std::string LiniaPliku(const UkladLinii& u, std::span<const std::string> pola);

// The default line of a numbered slot (not goods), also stored into the fields it covers
// (the record number field is left as it is). The key quantity "0" is written unconverted.
std::string LiniaDomyslna(const UkladLinii& u, std::span<std::string> pola);

// ---- Reading ----

// The text less its header: when it begins with "@" and holds "@DEVICEVER:" anywhere,
// everything up to and including the first LF is dropped (a text without LF stays whole).
std::string_view BezNaglowka(std::string_view tekst);

// The number of record lines: the CR characters of the text.
std::size_t LiczbaLinii(std::string_view tekst);

// The lines of the text, each the bytes before its CR (an LF inside stays in the view and is
// skipped by PolaLinii); text after the last CR forms no line. Views into `tekst`.
std::vector<std::string_view> LiniePliku(std::string_view tekst);

// Bytes from the first byte of line `od` to the CR of line `do_` (1-based, inclusive), the
// lines given by LiniePliku of the same text; empty when od > do_.
std::string_view ZakresLinii(std::string_view tekst, const std::vector<std::string_view>& linie, std::size_t od,
                             std::size_t do_);

// Cuts a line into its fields: every LF ignored, fields ended by TAB (and by 0xFF when
// ffJakoTab, for VOLO goods), a final TAB optional. An empty line is one empty field.
void PolaLinii(std::string_view linia, bool ffJakoTab, std::vector<std::string>& pola);

// Fills the fields of a record from a line: every field cleared, then each column's field from
// the line field of the same position (missing ones empty, surplus ones ignored), in comma form
// or from thousandths as the column says; the record number of a numbered slot is `numer`,
// goods keep the number of their line and an empty next-record field. False when a thousandths
// field is not a number (the fields are then filled all the same, that one left empty).
bool RekordZLinii(const UkladLinii& u, const std::vector<std::string>& pola, int numer,
                  std::span<std::string> rekord);

}  // namespace kv::plik

// Texts of the file operations (Windows-1250).
extern const std::string kBladZapisuPliku;   // "Błąd zapisu do pliku."
extern const std::string kBladOdczytuPliku;  // "Błąd odczytu z pliku."
